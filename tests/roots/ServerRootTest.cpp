// What only a root on a database server has: its schema and its versions, roles that may only
// read, a connection that can be lost, and URIs that may carry a password.

#include <tuple>

#include "CVorDPMPackedFiler.h"
#include "CVorDPMRootCopy.h"
#include "ServerDatabase.h"
#include "VorDPMServerRoot.h"
#include "support/RootComparison.h"
#include "support/StoreTestBase.h"
#include "support/ToolRunner.h"

namespace {

QString LastError() {
    return CVorDPMManager::GetLastErrorText();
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

    // A second init, through the URI with a trailing separator, finds the schema there.
    const std::pair<QString, QString> inits[] = {
        {uri, QStringLiteral(": library root made (schema 1)\n")},
        {uri + QLatin1Char('/'),
         QStringLiteral(": already a library root (schema 1); nothing to do\n")},
    };
    for (const auto& [target, said] : inits) {
        const ToolRun run =
            ToolRunner::Run({QStringLiteral("server"), QStringLiteral("init"), target});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, uri + said);
    }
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
        const ToolRun run = ToolRunner::Run(command.split(QLatin1Char(' ')) + QStringList{uri});
        EXPECT_EQ(run.exitCode, 1) << command.toStdString();
        EXPECT_EQ(run.out + run.err, refused) << command.toStdString();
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

TEST_F(ServerRootTest, ARootCopiedOntoTheServerAndBackKeepsEveryRow) {
    CVorDPMLibraryManager* library = MakeLibrary();
    FillDefinition(MakeDefinition(library, QStringLiteral("螺栓")));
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
