// Shared main() of every test program: a QApplication on the offscreen platform, a fixed locale
// and time zone, and quiet Qt logging, so that results do not depend on the machine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Settings, registry and caches of a test never touch the user's own folders.
    QTemporaryDir home;
    const QByteArray base = home.path().toLocal8Bit();
    ::setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
    ::setenv("XDG_DATA_HOME", (base + "/data").constData(), 1);
    ::setenv("XDG_CACHE_HOME", (base + "/cache").constData(), 1);
    // Working files, the recovery file and message sockets too.
    ::setenv("XDG_STATE_HOME", (base + "/state").constData(), 1);
    ::mkdir((base + "/runtime").constData(), 0700);
    ::setenv("XDG_RUNTIME_DIR", (base + "/runtime").constData(), 1);
    ::setenv("TZ", "UTC", 1);
    ::setenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false", 0);
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    QApplication::setOrganizationName("VoltrixTests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
