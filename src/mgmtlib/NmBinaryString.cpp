#include "mgmtlib/NmBinaryString.h"
// Header-only class; this unit keeps the header/source pair of the library.
