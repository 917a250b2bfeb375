// Placeholder so the data library exists before its tables do.
