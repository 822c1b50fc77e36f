// A settings file that is not a file: the program starts with its defaults at once, never
// waits for a FIFO nor reads a device, and leaves the thing where it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/StartUpTest.h"
#include "framework/ui/desktop/CSettingsStore.h"
#include "support/FifoWatchdog.h"
#include "support/FileKinds.h"

namespace {

constexpr int kSeconds = 5;

TEST(SettingsFileKindsTest, AFifoOrADeviceAsTheSettingsFileGivesTheDefaultsAndStaysAsItWas) {
    struct Case {
        const char* pszName;
        bool bFifo;  // else a link to /dev/zero, which reads as endless zeros
    };
    const Case cases[] = {{"a FIFO", true}, {"/dev/zero", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        TempFolder home;
        ScopedEnvironment config("XDG_CONFIG_HOME", home.GetPath());
        CSettingsStore settings("Key", "app");
        ASSERT_EQ(::mkdir((home.GetPath() + "/Key").GetString(), 0700), 0);
        ASSERT_EQ(::mkdir(settings.GetFolder().GetString(), 0700), 0);
        const CString strFile = settings.GetFilePath();
        ASSERT_EQ(c.bFifo ? ::mkfifo(strFile.GetString(), 0600)
                          : ::symlink("/dev/zero", strFile.GetString()),
                  0);
        const std::string strBefore = DescribeNode(strFile);

        settings.SetString("Section", "Entry", "in memory");
        {
            FifoWatchdog watchdog(c.bFifo ? strFile.ToStdString() : std::string(), kSeconds);
            settings.Load();
            // Never a save onto a link to the system's own device: a fault there would
            // replace it.
            if (c.bFifo) {
                EXPECT_FALSE(settings.Save()) << "nothing replaces it";
            }
            EXPECT_FALSE(watchdog.Stop()) << "the settings waited for the FIFO";
        }

        EXPECT_EQ(settings.GetString("Section", "Entry", "default"), "default");
        EXPECT_EQ(DescribeNode(strFile), strBefore);
    }
}

}  // namespace
