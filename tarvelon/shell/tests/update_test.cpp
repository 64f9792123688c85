#include "tarvelon/shell/update/updatecheck.h"

#include "common/configfile.h"
#include "platform/os/program.h"
#include "tarvelon/shell/tests/updateserver.h"
#include "tarvelon/shell/update/autoupdate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace testkit;

namespace {

TEST(CompareVersion, ComparesNumbersComponentByComponent)
{
    for (const auto& [own, offered, result] : {std::tuple{"1.3.9.0", "1.3.10.0", 1},
                                               {"1.3.7.0", "1.3.8", 1},
                                               {"1.3.7.0", "1.3.7", 0},
                                               {"1.3.7.0", "v1.4", -1},
                                               {"", "0.0.1", 1}})
        EXPECT_EQ(compareVersion(own, offered), result) << own << " " << offered;
}

struct RefusingWindow : QWidget {
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refuses); }
    bool refuses = false;
};

class Update : public testing::Test
{
protected:
    Update()
    {
        qputenv("TMPDIR", path("").toUtf8());
        openssl("genpkey -algorithm ed25519 -out publisher.key");
        const QByteArray publicKey = openssl("pkey -in publisher.key -pubout -outform DER").right(32);
        writeFile("Config.ini", "[Update]\nHost=" + server.host() + "\nPublicKey=" + publicKey.toHex() + "\n");
        publish("#!/bin/sh\necho \"$0\" > installed\n");
        window.show();
    }

    ~Update() override
    {
        qunsetenv("TMPDIR");
        // After a quit, every dialog of a later test would return at once until the main loop has run again.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    void publish(const QByteArray& installer)
    {
        writeFile("installer", installer);
        server.serve("/setup", installer);
        server.serve("/setup.sig", openssl("pkeyutl -sign -inkey publisher.key -rawin -in installer"));
    }

    void offer(const QByteArray& version, const QByteArray& link, const QByteArray& format = "v1.0")
    {
        server.serve("/SoftwareVersion/version_canfd.json", R"({"Content": ["a", 5, "b"], "json_version": ")" + format +
                                                                R"(", "version": ")" + version + R"(", "Link": ")" +
                                                                link + "\"}");
    }

    // Gives the dialog that the running check ends with, if any.
    AutoUpdate* outcome()
    {
        EXPECT_TRUE(waitFor([this] { return !check->findChild<QNetworkAccessManager*>(); }));
        return window.findChild<AutoUpdate*>();
    }

    AutoUpdate& showOffer(const QByteArray& link)
    {
        offer("99.0", link);
        check = new UpdateCheck(&window);
        outcome();
        return child<AutoUpdate>(window);
    }

    // Presses the button and waits for the end of the attempt. True when it left an installer to run.
    bool install(AutoUpdate& dialog)
    {
        const QPointer button = &child<QPushButton>(dialog);
        click(*button);
        EXPECT_TRUE(waitFor([&] { return !button || button->isEnabled(); }));
        return !QDir(path("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    }

    UpdateServer server;
    RefusingWindow window;
    UpdateCheck* check = nullptr;
};

TEST_F(Update, OffersANewerVersionAndStartsItsInstallerAfterClosing)
{
    server.redirect("/latest", server.url("/setup"));
    server.redirect("/latest.sig", server.url("/setup.sig"));
    AutoUpdate& dialog = showOffer(server.url("/latest"));
    EXPECT_EQ(child<QPlainTextEdit>(dialog).toPlainText(), "UpdateContent\n1.a\n2.b");

    window.refuses = true;
    EXPECT_FALSE(install(dialog));
    window.refuses = false;
    ASSERT_TRUE(install(dialog));
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(waitFor([] { return readFile("installed").endsWith("/update.exe\n"); }));
    const QFileInfo directory(QFileInfo(readFile("installed").trimmed()).path());
    EXPECT_FALSE(directory.permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
}

TEST_F(Update, StartsNothingThatItCannotVerify)
{
    AutoUpdate& dialog = showOffer(server.url("/setup"));
    server.serve("/setup", "#!/bin/sh\necho tampered > installed\n");
    EXPECT_FALSE(install(dialog));

    publish("#!/bin/sh\n");
    ConfigFile().remove("Update/PublicKey");
    EXPECT_FALSE(install(dialog));
    EXPECT_EQ(server.requests.count("/setup.sig"), 2);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Update, NeverLeavesHttps)
{
    UpdateServer plain(UpdateServer::Http);
    server.redirect("/moved", plain.url("/setup"));
    for (const QByteArray& link : {plain.url("/setup"), server.url("/moved"), "file://" + path("installer").toUtf8()}) {
        AutoUpdate& dialog = showOffer(link);
        EXPECT_FALSE(install(dialog));
        delete &dialog;
    }
    EXPECT_TRUE(server.requests.contains("/moved"));
    EXPECT_TRUE(plain.requests.isEmpty());
}

TEST_F(Update, ClosingEndsTheDownload)
{
    server.stall("/setup");
    AutoUpdate& dialog = showOffer(server.url("/setup"));
    click(child<QPushButton>(dialog));
    ASSERT_TRUE(waitFor([this] { return server.requests.contains("/setup"); }));
    dialog.close();
    EXPECT_TRUE(waitFor([this] { return server.openConnections == 0; }));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Update, TheOfferWaitsForARunningDialog)
{
    QDialog running;
    running.setModal(true);
    running.show();
    offer("99.0", {});
    check = new UpdateCheck(&window);
    ASSERT_TRUE(waitFor([this] { return child<QNetworkReply>(*check).isFinished(); }));
    EXPECT_FALSE(window.findChild<AutoUpdate*>());
    running.close();
    EXPECT_TRUE(outcome());
}

TEST_F(Update, OnlyTheUsersOwnCheckTellsThatThereIsNothingNewer)
{
    offer(os::programVersion().toUtf8(), {});
    check = new UpdateCheck(&window);
    EXPECT_FALSE(outcome());
    check->onUpdate();
    AutoUpdate* dialog = outcome();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(child<QPlainTextEdit>(*dialog).toPlainText(), "Currently using the latest version.");
    click(child<QCheckBox>(*dialog));
    delete dialog;

    offer("99.0", {}, "v1.1");
    check->onUpdate();
    EXPECT_FALSE(outcome());

    server.requests.clear();
    check = new UpdateCheck(&window);
    EXPECT_FALSE(outcome());
    EXPECT_TRUE(server.requests.isEmpty());
}

} // namespace
