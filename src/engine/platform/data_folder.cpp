/*
 * Keeps one process-wide path, created empty on first use and replaced by each Set without
 * touching the disk.
 */
#include "engine/platform/data_folder.h"

namespace engine {
namespace {
std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

void DataFolder::Set(std::filesystem::path folder) {
  Folder() = std::move(folder);
}

const std::filesystem::path& DataFolder::Path() {
  return Folder();
}

}  // namespace engine
