#pragma once
#include <string>

// Reads every scene of the build and every resource; prints each problem and a summary. 0 when clean.
int ValidateContent(const std::string& contentDir);
