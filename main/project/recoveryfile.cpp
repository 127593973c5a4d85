#include "main/project/recoveryfile.h"

#include "main/project/projectcontainer.h"

#include <QDir>

CRecoveryFile::CRecoveryFile(QString sPath) : m_sPath(std::move(sPath)) {}

CRecoveryFile::~CRecoveryFile()
{
    m_file.close();
    if (m_bDeleteOnExit && !m_sPath.isEmpty())
        QFile::remove(m_sPath);
}

CRecoveryFile& CRecoveryFile::Instance()
{
    static CRecoveryFile file;
    return file;
}

QString CRecoveryFile::DefaultPath()
{
    return QDir::tempPath() + QStringLiteral("/vxrecovery.tmp");
}

void CRecoveryFile::Write(const CProjectContainer& projects)
{
    Delete();
    if (projects.GetProjects().empty())
        return;
    m_file.setFileName(m_sPath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const auto& pProject : projects.GetProjects()) {
        const CProjectFile& file = pProject->GetProjectFile();
        const QByteArray record = CRecoveryInfo(pProject->GetName(), file.GetPath(),
                                                file.GetWorkingFolder(), file.GetWorkingCopyPath())
                                      .ToRecord();
        if (m_file.write(record) != record.size())
            break;
    }
    m_file.flush();
}

bool CRecoveryFile::OpenForReading()
{
    if (m_file.isOpen())
        return false;
    m_file.setFileName(m_sPath);
    return m_file.open(QIODevice::ReadOnly);
}

bool CRecoveryFile::ReadAll(std::vector<CRecoveryInfo>& records)
{
    records.clear();
    if (!m_file.isOpen() || !m_file.seek(0))
        return false;
    for (;;) {
        const QByteArray record = m_file.read(CRecoveryInfo::kRecordSize);
        if (record.isEmpty())
            break;
        if (record.size() != CRecoveryInfo::kRecordSize)
            return false;
        records.push_back(CRecoveryInfo::FromRecord(record.constData()));
    }
    return !records.empty();
}

void CRecoveryFile::Delete()
{
    m_file.close();
    if (!m_sPath.isEmpty())
        QFile::remove(m_sPath);
}
