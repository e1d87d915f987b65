// Whole files in and out, and fingerprints of their content. Failures throw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string readFile(const Path& path);

// Replaces the file atomically, and leaves it alone when it already has that content.
void writeFile(const Path& path, std::string_view content);

// The files at any depth under a folder, sorted; none when there is no such folder.
std::vector<Path> filesUnder(const Path& folder, std::string_view extension = {});

std::string fingerprint(std::string_view content);

}  // namespace bake
