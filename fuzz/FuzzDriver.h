#pragma once
// What a harness may give the g++ driver (ignored by libFuzzer): tokens that
// mutations splice into inputs, so short random runs reach the parsers'
// deeper paths.
#include <string>
#include <vector>

// Defined by each harness.
std::vector<std::string> vrxFuzzDictionary();
