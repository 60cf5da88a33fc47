// What only a root on a database server has: its schema and its versions, roles that may only
// read, a connection that can be lost, and URIs that may carry a password.

#include <QProcess>
#include <tuple>
#include <utility>

#include "CVorDPMPackedFiler.h"
#include "CVorDPMRootCopy.h"
#include "ServerDatabase.h"
#include "VorDPMServerRoot.h"
#include "support/RootComparison.h"
#include "support/StoreTestBase.h"

namespace {

QString LastError() {
    return CVorDPMManager::GetLastErrorText();
}

// Runs the command-line tool; its exit code and what it printed, both streams.
std::pair<int, QString> RunTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(qEnvironmentVariable("VORDPM_BUILD_DIR") + QStringLiteral("/tools/vordpm"),
               arguments);
    tool.waitForFinished(60000);
    return {tool.exitCode(),
            QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError())};
}

}  // namespace

TEST(ServerRootUri, PasswordsAreNeverShownAndTheTrailingSeparatorGoes) {
    const struct {
        const char* root;
        const char* shown;
    } cases[] = {
        {"postgresql://keeper:s3cret@db.example:5433/parts",
         "postgresql://keeper@db.example:5433/parts"},
        {"postgresql://keeper:s3cret@db/parts/", "postgresql://keeper@db/parts"},
        {"postgres:///parts?password=s3cret&sslmode=require", "postgres:///parts?sslmode=require"},
        {"postgresql:///parts?sslmode=require&password=s3cret\\",
         "postgresql:///parts?sslmode=require"},
        {"postgresql:///parts?service=team", "postgresql:///parts?service=team"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VorDPMServerRoot::Shown(QString::fromUtf8(c.root)), QString::fromUtf8(c.shown))
            << c.root;
    EXPECT_TRUE(VorDPMServerRoot::IsServerRoot(QStringLiteral("PostgreSQL://h/d")));
    EXPECT_FALSE(VorDPMServerRoot::IsServerRoot(QStringLiteral("/srv/postgresql:/x")));
}

TEST(PackedRow, ReadsBackWhatWasWrittenAndRefusesEveryDamagedForm) {
    CVorDPMPackedFiler out;
    out.WriteInt(-7);
    out.WriteDouble(2.5);
    out.WriteString(QStringLiteral("螺栓\n"));
    out.WriteBytes(QByteArray("\0\xff", 2));
    const QByteArray packed = out.Packed();
    const auto read = [](const QByteArray& bytes) {
        CVorDPMPackedFiler in(bytes.constData(), bytes.size());
        const int number = in.ReadInt();
        const double real = in.ReadDouble();
        const QString text = in.ReadString();
        const QByteArray blob = in.ReadBytes();
        return std::make_tuple(in.Intact(), number, real, text, blob);
    };
    EXPECT_EQ(read(packed),
              std::make_tuple(true, -7, 2.5, QStringLiteral("螺栓\n"), QByteArray("\0\xff", 2)));
    // Every cut of the row, a field of another type and a length beyond the row are damage.
    for (qsizetype size = 0; size < packed.size(); ++size)
        EXPECT_FALSE(std::get<0>(read(packed.left(size)))) << size;
    QByteArray retagged = packed;
    retagged[0] = 'd';
    EXPECT_FALSE(std::get<0>(read(retagged)));
    QByteArray overlong = packed;
    overlong[5 + 9 + 1] = '\x7f';
    EXPECT_FALSE(std::get<0>(read(overlong)));
}

class ServerRootTest : public StoreTestBase {
protected:
    void SetUp() override {
        if (!m_db.Ready()) GTEST_SKIP() << m_db.Reason().toStdString();
    }
    void TearDown() override { Manager()->SetDPMLibraryRootPath(root.Path()); }

    // A library with one saved definition "Bolt" of one product, on the server root.
    void MakeBolt() {
        ASSERT_EQ(Manager()->SetDPMLibraryRootPath(m_db.Uri()), 1) << LastError().toStdString();
        AddProduct(MakeDefinition(MakeLibrary(), QStringLiteral("Bolt")), QStringLiteral("M8"));
        ASSERT_EQ(Manager()->SaveWork(), 1) << LastError().toStdString();
    }

    static CVorDPM_DPD_Product* BoltProduct() {
        CVorDPMDPD* dpd = Definition(QStringLiteral("Bolt"));
        CKZList<CVorDPM_DPD_Product*> products;
        if (dpd) dpd->GetAllProduct(products);
        return products.IsEmpty() ? nullptr : products.GetAt(0);
    }

    ServerDatabase m_db;
};

class ServerSchemaTest : public ServerRootTest {
protected:
    ServerSchemaTest() : m_bare(false) {}
    void SetUp() override {
        if (!m_bare.Ready()) GTEST_SKIP() << m_bare.Reason().toStdString();
    }
    ServerDatabase m_bare;
};

TEST_F(ServerSchemaTest, InitMakesTheSchemaOnceAndEveryoneRefusesANewerOne) {
    const QString uri = m_bare.Uri();
    EXPECT_EQ(Manager()->SetDPMLibraryRootPath(uri), 0);
    EXPECT_EQ(
        LastError(),
        uri + QStringLiteral(": 不是 VorDPM 产品库根目录；请先运行 vordpm server init ") + uri);

    auto [code, output] = RunTool({QStringLiteral("server"), QStringLiteral("init"), uri});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_EQ(output, uri + QStringLiteral(": library root made (schema 1)\n"));
    std::tie(code, output) =
        RunTool({QStringLiteral("server"), QStringLiteral("init"), uri + QLatin1Char('/')});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_EQ(output, uri + QStringLiteral(": already a library root (schema 1); nothing to do\n"));
    EXPECT_EQ(Manager()->SetDPMLibraryRootPath(uri + QLatin1Char('/')), 1)
        << LastError().toStdString();
    EXPECT_EQ(Manager()->GetDPMLibraryRootPath(), uri);

    ASSERT_EQ(m_bare.Exec(QStringLiteral("UPDATE vordpm.schema_version SET version = 2")),
              QString());
    const QString newer =
        uri + QStringLiteral(": 由较新的 vordpm 建立(结构版本 2)；本程序只认识版本 1");
    EXPECT_EQ(Manager()->SetDPMLibraryRootPath(root.Path()), 1);
    EXPECT_EQ(Manager()->SetDPMLibraryRootPath(uri), 0);
    EXPECT_EQ(LastError(), newer);
    // The tool speaks English.
    const QString refused =
        QStringLiteral("vordpm: %1: made by a newer vordpm, schema 2; this one knows 1\n").arg(uri);
    for (const QString& command : {QStringLiteral("server init"), QStringLiteral("ls --root")}) {
        std::tie(code, output) = RunTool(command.split(QLatin1Char(' ')) + QStringList{uri});
        EXPECT_EQ(code, 1) << command.toStdString();
        EXPECT_EQ(output, refused) << command.toStdString();
    }
}

TEST_F(ServerRootTest, ARoleThatMayOnlyReadBrowsesAndIsToldWhyASaveFails) {
    MakeBolt();
    const QString reader = m_db.MakeRole(QStringLiteral(
        "GRANT USAGE ON SCHEMA vordpm TO %1; GRANT SELECT ON ALL TABLES IN SCHEMA vordpm TO %1"));
    ASSERT_FALSE(reader.isEmpty());
    ASSERT_EQ(Manager()->SetDPMLibraryRootPath(m_db.Uri(reader)), 1) << LastError().toStdString();
    CVorDPM_DPD_Product* product = BoltProduct();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->GetName(), QStringLiteral("M8"));

    const QString readOnly = Manager()->GetDPMLibraryRootPath() +
                             QStringLiteral(": 当前数据库角色只能读取，不能保存或修改产品库");
    product->SetName(QStringLiteral("M10"));
    EXPECT_EQ(Manager()->SaveWork(), 0);
    EXPECT_EQ(LastError(), readOnly);
    EXPECT_TRUE(Manager()->HasUnsavedChanges());
    EXPECT_EQ(product->GetName(), QStringLiteral("M10"));
    CVorDPMDPD* made = nullptr;
    EXPECT_NE(Library(QStringLiteral("QXMaterial"))->CreateDPD(QStringLiteral("Nut"), made),
              VOR::eOk);
    EXPECT_EQ(LastError(), readOnly);
}

TEST_F(ServerRootTest, ALostConnectionFailsOneCallAndTheNextReconnects) {
    MakeBolt();
    CVorDPM_DPD_Product* product = BoltProduct();
    ASSERT_NE(product, nullptr);
    ASSERT_EQ(
        m_db.Exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                 "WHERE datname = current_database() AND pid <> pg_backend_pid()")),
        QString());
    product->SetName(QStringLiteral("M10"));
    EXPECT_EQ(Manager()->SaveWork(), 0);
    EXPECT_EQ(LastError(),
              Manager()->GetDPMLibraryRootPath() +
                  QStringLiteral(": 与数据库服务器的连接已断开，未写入任何内容；请稍后重试"));
    EXPECT_TRUE(Manager()->HasUnsavedChanges());
    EXPECT_EQ(Manager()->SaveWork(), 1) << LastError().toStdString();
    ASSERT_EQ(Manager()->SetDPMLibraryRootPath(m_db.Uri()), 1);
    ASSERT_NE(BoltProduct(), nullptr);
    EXPECT_EQ(BoltProduct()->GetName(), QStringLiteral("M10"));
}

TEST_F(ServerRootTest, CopiedAndRenamedLibrariesKeepTheirRows) {
    MakeBolt();
    EXPECT_EQ(Manager()->CopyLibrary(QStringLiteral("QXMaterial"), QStringLiteral("Copy")),
              VOR::eOk)
        << LastError().toStdString();
    EXPECT_EQ(Manager()->CopyLibrary(QStringLiteral("QXMaterial"), QStringLiteral("copy")),
              VOR::eNameExists);
    EXPECT_EQ(Manager()->RenameLibrary(QStringLiteral("QXMaterial"), QStringLiteral("Old")),
              VOR::eOk);
    ASSERT_EQ(Manager()->SetDPMLibraryRootPath(m_db.Uri()), 1);
    QStringList libraries;
    Manager()->GetAllLibraryName(libraries);
    EXPECT_EQ(libraries, (QStringList{QStringLiteral("Copy"), QStringLiteral("Old")}));
    CVorDPMDPD* copied = Definition(QStringLiteral("Bolt"), QStringLiteral("Copy"));
    ASSERT_NE(copied, nullptr);
    CKZList<CVorDPM_DPD_Product*> products;
    copied->GetAllProduct(products);
    ASSERT_EQ(products.GetCount(), 1);
    EXPECT_EQ(products.GetAt(0)->GetName(), QStringLiteral("M8"));
}

TEST_F(ServerRootTest, TheToolReadsAndChecksAServerRoot) {
    MakeBolt();
    auto [code, output] = RunTool({QStringLiteral("show"), QStringLiteral("--root"), m_db.Uri(),
                                   QStringLiteral("QXMaterial"), QStringLiteral("Bolt")});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(
        output.contains(QStringLiteral("[products]\nid\tName\tNameRule\tDescription\n1\tM8\t")))
        << output.toStdString();
    // The definition's one finding (its product has no naming rule), named under the root, and
    // no file-level complaint: a container on the server is no SQLite file.
    std::tie(code, output) =
        RunTool({QStringLiteral("check"), QStringLiteral("--root"), m_db.Uri()});
    EXPECT_EQ(code, 1) << output.toStdString();
    EXPECT_TRUE(output.startsWith(QStringLiteral("QXMaterial/Bolt.DPD:product#1: error: ")))
        << output.toStdString();
    EXPECT_TRUE(
        output.endsWith(QStringLiteral("checked 2 files, 0 script runs: 1 errors, 0 warnings\n")))
        << output.toStdString();
}

TEST_F(ServerRootTest, ARootCopiedOntoTheServerAndBackKeepsEveryRow) {
    CVorDPMLibraryManager* library = MakeLibrary();
    CVorDPMDPD* dpd = MakeDefinition(library, QStringLiteral("螺栓"));
    AddSerial(dpd, AddProduct(dpd, QStringLiteral("M8")))
        ->SetValue(QStringLiteral("a\\b\nc"), AddProperty(dpd, QStringLiteral("L"))->GetObjectId());
    auto* image = new CVorDPM_DPD_Image;
    image->SetName(QStringLiteral("图"));
    image->SetImage(CBinaryData(QByteArray("\0\x01\xff", 3)));
    ASSERT_EQ(dpd->AddImage(image), VOR::eOk);
    auto* version = new CVorDPM_Version;
    version->SetVersion(2.0);
    ASSERT_EQ(dpd->AddVersion(version), VOR::eOk);
    MakeEntry(MakeCatalog(library, QStringLiteral("标准件")), QStringLiteral("螺栓"),
              QStringLiteral("紧固件"));
    SaveAndReopen();
    const QString back = root.Home() + QStringLiteral("/back");
    for (const auto& [from, to] :
         {std::pair{root.Path(), m_db.Uri()}, std::pair{m_db.Uri(), back}}) {
        CVorDPMRootCopy copy(from, to);
        EXPECT_EQ(copy.Run(), CVorDPMRootCopy::Copied) << to.toStdString();
        EXPECT_EQ(RootComparison::Differences(from, to), QStringList()) << to.toStdString();
    }
}
