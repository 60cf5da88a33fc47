#include "VorDPMServerRoot.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "CVorDPMPgConnection.h"

namespace {

// Every object lives in the schema `vordpm`, so that roles can be granted on it as a whole.
// Runtime statements need only SELECT, INSERT, UPDATE and DELETE on its tables and USAGE on its
// sequences.
const char* const kSchemaSql = R"sql(
CREATE SCHEMA vordpm;
CREATE TABLE vordpm.schema_version (version integer NOT NULL);
CREATE TABLE vordpm.libraries (
    id bigserial PRIMARY KEY,
    name text NOT NULL,
    name_key text NOT NULL,
    trashed_at timestamptz);
CREATE UNIQUE INDEX libraries_live_name ON vordpm.libraries (name_key) WHERE trashed_at IS NULL;
INSERT INTO vordpm.libraries (id, name, name_key) VALUES (0, '', '');
CREATE SEQUENCE vordpm.generations;
CREATE TABLE vordpm.containers (
    id bigserial PRIMARY KEY,
    library_id bigint NOT NULL REFERENCES vordpm.libraries (id),
    kind bigint NOT NULL,
    name text NOT NULL,
    name_key text NOT NULL,
    generation bigint NOT NULL,
    trashed_at timestamptz);
CREATE UNIQUE INDEX containers_live_name ON vordpm.containers (library_id, kind, name_key)
    WHERE trashed_at IS NULL;
CREATE TABLE vordpm.container_rows (
    container_id bigint NOT NULL REFERENCES vordpm.containers (id) ON DELETE CASCADE,
    table_name text NOT NULL,
    object_id integer NOT NULL,
    fields bytea NOT NULL,
    PRIMARY KEY (container_id, table_name, object_id));
)sql";

QString NotARoot(const QString& shown) {
    return QCoreApplication::translate(
               "VorDPMStore", "%1: 不是 VorDPM 产品库根目录；请先运行 vordpm server init %1")
        .arg(shown);
}

QString Newer(const QString& shown, qint64 version) {
    return QCoreApplication::translate("VorDPMStore",
                                       "%1: 由较新的 vordpm 建立(结构版本 %2)；本程序只认识版本 %3")
        .arg(shown)
        .arg(version)
        .arg(VorDPMServerRoot::kSchemaVersion);
}

// The schema version of the database: 0 when it has no schema, -1 when it cannot be read.
qint64 StoredVersion(CVorDPMPgConnection& db) {
    PgResult present = db.Exec("SELECT to_regclass('vordpm.schema_version') IS NOT NULL");
    if (!present) return -1;
    if (*PQgetvalue(present.get(), 0, 0) != 't') return 0;
    PgResult version = db.Exec("SELECT max(version) FROM vordpm.schema_version");
    if (!version) return -1;
    return QByteArray(PQgetvalue(version.get(), 0, 0)).toLongLong();
}

}  // namespace

bool VorDPMServerRoot::IsServerRoot(const QString& root) {
    return root.startsWith(QLatin1String("postgresql:"), Qt::CaseInsensitive) ||
           root.startsWith(QLatin1String("postgres:"), Qt::CaseInsensitive);
}

QByteArray VorDPMServerRoot::ConnectionUri(const QString& root) {
    QString uri = root.trimmed();
    while (uri.endsWith(QLatin1Char('/')) || uri.endsWith(QLatin1Char('\\'))) uri.chop(1);
    // "postgresql://" alone would lose its own slashes.
    if (uri.endsWith(QLatin1Char(':'))) uri += QLatin1String("//");
    return uri.toUtf8();
}

QString VorDPMServerRoot::Shown(const QString& root) {
    QString uri = QString::fromUtf8(ConnectionUri(root));
    // "scheme://user:password@host": the password goes, the user stays.
    static const QRegularExpression userInfo(QStringLiteral("^([a-zA-Z]+://[^/@:?]*):[^/@?]*@"));
    uri.replace(userInfo, QStringLiteral("\\1@"));
    // "?password=..." or "&password=..." among the parameters.
    static const QRegularExpression parameter(QStringLiteral("([?&])password=[^&]*(&|$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    uri.replace(parameter, QStringLiteral("\\1"));
    while (uri.endsWith(QLatin1Char('&')) || uri.endsWith(QLatin1Char('?'))) uri.chop(1);
    return uri;
}

bool VorDPMServerRoot::CheckSchema(CVorDPMPgConnection& db, const QString& shown, QString& reason) {
    const qint64 version = StoredVersion(db);
    if (version < 0) {
        reason = db.Error();
        return false;
    }
    if (version == 0) {
        reason = NotARoot(shown);
        return false;
    }
    if (version > kSchemaVersion) {
        reason = Newer(shown, version);
        return false;
    }
    return true;
}

VorDPMServerRoot::InitOutcome VorDPMServerRoot::InitSchema(const QString& root, QString& reason) {
    const QString shown = Shown(root);
    CVorDPMPgConnection db(ConnectionUri(root), shown);
    const qint64 version = StoredVersion(db);
    if (version < 0) {
        reason = db.Error();
        return InitOutcome::Refused;
    }
    if (version > kSchemaVersion) {
        reason = Newer(shown, version);
        return InitOutcome::Refused;
    }
    if (version == kSchemaVersion) return InitOutcome::AlreadyThere;
    // One transaction: a failed or concurrent init leaves no half-made schema.
    const QByteArray script = QByteArray("BEGIN;") + kSchemaSql +
                              "INSERT INTO vordpm.schema_version (version) VALUES (" +
                              QByteArray::number(kSchemaVersion) + "); COMMIT;";
    if (db.RunScript(script.constData())) return InitOutcome::Created;
    reason = db.Error();
    db.Rollback();
    return InitOutcome::Refused;
}
