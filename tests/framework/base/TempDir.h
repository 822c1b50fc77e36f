/*
 * Ties a uniquely named directory to the lifetime of an object and offers byte-exact reading and
 * writing of files. The static helpers take full paths, so a name in the directory goes through
 * Path first.
 */
#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/base/types.h"

class TempDir {
  public:
    TempDir() {
        std::string pattern = "/tmp/zokel-base-XXXXXX";
        // mkdtemp overwrites the six X in place, so it needs a writable buffer, and pattern holds
        // the real name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::filesystem::filesystem_error(
                "mkdtemp", std::error_code(errno, std::generic_category()));
        }
        m_path = pattern;
    }
    // A copy would delete the same directory a second time, possibly while the first object is
    // still in use.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        // A test may have taken rights away from the directory; without them remove_all could not
        // empty it. Errors are dropped because a destructor must not throw.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }

    std::string Path(const std::string& name) const { return m_path + "/" + name; }

    static void WriteBytes(const std::string& path, const std::vector<BYTE>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<BYTE> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<BYTE>(std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>());
    }

  private:
    std::string m_path;
};
