// The player's folders follow the XDG rules: an absolute variable wins, a
// relative or empty one is ignored for the home fallback.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "port/user_dirs.h"
#include "shell/make_user_dir.h"

namespace {

// A null variable field means unset, which differs from the empty string used for the data
// variable in the third case.
struct Env {
    const char* home;
    const char* config;
    const char* data;
    const char* pictures;
    const char* want_config;
    const char* want_data;
    const char* want_shots;
};

// The 1 makes setenv overwrite, so a value left by the previous case cannot survive into the next
// one.
void set_or_unset(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST(UserDirs, FollowTheXdgVariablesAndFallBackToHome) {
    const Env cases[] = {
        {"/h", nullptr, nullptr, nullptr, "/h/.config/nupurika", "/h/.local/share/nupurika",
         "/h/.local/share/nupurika/screenshots"},
        {"/h", "/c", "/d", "/p", "/c/nupurika", "/d/nupurika", "/p/nupurika"},
        {"/h", "rel", "", "pics", "/h/.config/nupurika", "/h/.local/share/nupurika",
         "/h/.local/share/nupurika/screenshots"},
    };
    for (const Env& c : cases) {
        // All four variables are set before the lookups, so with "/h", "rel", "" and "pics" each
        // result must come from HOME alone.
        set_or_unset("HOME", c.home);
        set_or_unset("XDG_CONFIG_HOME", c.config);
        set_or_unset("XDG_DATA_HOME", c.data);
        set_or_unset("XDG_PICTURES_DIR", c.pictures);
        EXPECT_EQ(user_config_dir(), c.want_config);
        EXPECT_EQ(user_data_dir(), c.want_data);
        EXPECT_EQ(user_screenshot_dir(), c.want_shots);
    }
    // The environment belongs to the whole process, so the XDG values are cleared for tests that
    // run later.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_PICTURES_DIR");
}

TEST(UserDirs, MakeUserDirCreatesParentsPrivateAndRefusesAFile) {
    // mkdtemp writes the unique name over the X's, so this must be a writable array.
    char base[] = "/tmp/nupurika_dirs_XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    const std::string deep = std::string(base) + "/a/b/nupurika";
    ASSERT_TRUE(make_user_dir(deep));
    struct stat st;
    ASSERT_EQ(stat(deep.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode, leaving owner-only access to compare.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(make_user_dir(deep)); // already there

    const std::string file = std::string(base) + "/file";
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // A regular file stands where a parent directory is needed.
    EXPECT_FALSE(make_user_dir(file + "/below"));
    // The path exists here, but as a file, so existence alone must not count as success.
    EXPECT_FALSE(make_user_dir(file));
    std::system((std::string("rm -rf '") + base + "'").c_str());
}

} // namespace
