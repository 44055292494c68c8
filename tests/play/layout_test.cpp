/*
 * Checks the source tree as text, without launching the game. The library list in CMakeLists.txt
 * gives the folders that each folder may include, and the test then holds every quoted include
 * against it. The result is only as good as the reading of that list, so the test first checks a
 * few known entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace lanternfall {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Each folder of the game with the folders that it may include: itself and every library that its own links, directly
// or through another. The compiler sees the whole tree, so only this keeps a low folder from reaching up.
std::map<std::string, std::set<std::string>> FoldersThatEachMayInclude() {
  std::ifstream file(fs::path(LANTERNFALL_SOURCE_DIR) / "CMakeLists.txt");
  const std::string lists{std::istreambuf_iterator<char>(file), {}};
  // The groups are the library's name, its folder and the remaining arguments. The last stops at
  // the first closing parenthesis, so an entry must not contain one.
  const std::regex library(R"(lanternfall_library\((\w+) (\w+)([^)]*)\))");
  const std::regex linked(R"(lanternfall_(\w+))");

  std::map<std::string, std::string> folderOf;
  std::map<std::string, std::set<std::string>> links;
  for (std::sregex_iterator it(lists.begin(), lists.end(), library), end; it != end; ++it) {
    folderOf[(*it)[1]] = (*it)[2];
    const std::string rest = (*it)[3];
    for (std::sregex_iterator use(rest.begin(), rest.end(), linked); use != end; ++use) {
      links[(*it)[1]].insert((*use)[1]);
    }
  }

  std::map<std::string, std::set<std::string>> reach;
  for (const auto& [name, folder] : folderOf) {
    // Libraries that share a folder add to the same set, so each of their files may include what
    // any one of them links.
    std::set<std::string>& folders = reach[folder];
    // The walk starts at the library itself, which is how a folder comes to be allowed its own
    // headers.
    std::vector<std::string> pending{name};
    std::set<std::string> seen;
    while (!pending.empty()) {
      const std::string next = pending.back();
      pending.pop_back();
      // A library linked along two paths is expanded once, and a cycle of links still ends.
      if (!seen.insert(next).second) continue;
      folders.insert(folderOf[next]);
      std::ranges::copy(links[next], std::back_inserter(pending));
    }
  }
  return reach;
}

TEST(Layout, NoIncludeReachesAFolderThatItsLibraryDoesNotLink) {
  const auto reach = FoldersThatEachMayInclude();
  // This must stop the test, since at() would throw on a missing key.
  ASSERT_THAT(reach, Contains(testing::Key("app"))) << "The library list no longer reads";
  EXPECT_THAT(reach.at("app"), Contains("engine"));
  EXPECT_THAT(reach.at("engine"), Not(Contains("framework")));

  const std::regex include(R"(^#include "(\w+)/)");
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(LANTERNFALL_SOURCE_DIR)) {
    const fs::path path = fs::relative(entry.path(), LANTERNFALL_SOURCE_DIR);
    if (!entry.is_regular_file() || path.extension() == ".txt") continue;
    // A file lying directly in the root yields its own name here and is reported, unless it is a
    // .txt file such as CMakeLists.txt.
    const std::string folder = path.begin()->string();
    if (!reach.contains(folder)) {
      faults.push_back(path.string() + " is in a folder that is not a library");
      continue;
    }
    std::ifstream source(entry.path());
    std::smatch match;
    int number = 0;
    for (std::string line; std::getline(source, line);) {
      ++number;
      // Includes in angle brackets, or without a folder, do not match and are passed over.
      if (std::regex_search(line, match, include) && !reach.at(folder).contains(match[1])) {
        faults.push_back(fmt::format("{}:{} includes {}/", path.string(), number, match[1].str()));
      }
    }
  }
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace lanternfall
