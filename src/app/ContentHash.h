#pragma once
#include <string>

// A fingerprint of every file under the content folder (names and bytes), as 16 hex digits: two folders
// with the same fingerprint hold the same game.
std::string HashContent(const std::string& contentDir);
