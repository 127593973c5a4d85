// Second process of the exchange tests. Every mode prints its results a line each, then waits
// for a line on stdin before it exits, so that the mappings it holds stay alive meanwhile.
//
//   store NAME          stores the sample model in NAME
//   echo IN OUT         loads a model from IN and stores it in OUT
//   raw NAME SIZE WORD  creates a mapping of SIZE bytes whose length word is WORD
//   handler             the main library's side of the PDM road: reads command numbers, one a
//                       line, and prints 1 or 0 for each, until "quit"

#include "libs/dataexch/datafileinmem.h"
#include "libs/dataexch/exchdatamanager.h"
#include "libs/dataexch/pdmchannel.h"
#include "libs/dataexch/pdmexchange.h"
#include "libs/dataexch/tests/exchsamples.h"
#include "platform/core/littleendian.h"
#include "platform/win/filemapping.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>
#include <string>

using namespace VX_DataExch;

namespace {

void waitForLine()
{
    std::string line;
    std::getline(std::cin, line);
}

bool writeFile(const QString& sPath, const QByteArray& content)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool createProject(CPdmChannel& channel)
{
    CExchDataProject request;
    const bool bRead = channel.ReadRequest(request) == 0;
    channel.ReleaseRequest();
    return bRead && QDir().mkpath(QFileInfo(request.sPath).absolutePath()) &&
           writeFile(request.sPath, request.sName.toUtf8());
}

// The model of a project: one document, named after the file, with the sheets 11 and 12.
bool getModel(CPdmChannel& channel)
{
    CExchDataProject request;
    const bool bRead = channel.ReadRequest(request) == 0;
    channel.ReleaseRequest();
    if (!bRead)
        return false;
    CExchDataModel model;
    model.Project.sPath = request.sPath;
    CExchDataDoc& doc = model.lstDocs.Add();
    doc.nID = 1;
    doc.sName = QFileInfo(request.sPath).completeBaseName();
    for (std::int32_t nID : {11, 12})
        doc.lstSheets.Add().nID = nID;
    return channel.WriteAnswer(model) == 0;
}

// Writes a file for each known sheet of document 1 and answers the request with their paths.
bool exportDocs(CPdmChannel& channel)
{
    CExchDataModel request;
    const bool bRead = channel.ReadRequest(request) == 0;
    channel.ReleaseRequest();
    if (!bRead)
        return false;
    for (auto& pDoc : request.lstDocs) {
        if (pDoc->nID != 1)
            continue;
        const QString sFolder = request.Project.sExportFolder + '/' + pDoc->sName;
        QDir().mkpath(sFolder);
        for (auto& pSheet : pDoc->lstSheets) {
            if (pSheet->nID != 11 && pSheet->nID != 12)
                continue;
            pSheet->sFilePath = sFolder + QStringLiteral("/sheet%1.svg").arg(pSheet->nID);
            writeFile(pSheet->sFilePath, "<svg/>");
        }
    }
    return channel.WriteAnswer(request) == 0;
}

int handler()
{
    CPdmChannel channel;
    for (std::string line; std::getline(std::cin, line) && line != "quit";) {
        bool bResult = false;
        switch (std::stoi(line)) {
        case kPdmCreateProject:
            bResult = createProject(channel);
            break;
        case kPdmGetModel:
            bResult = getModel(channel);
            break;
        case kPdmExportDocs:
            bResult = exportDocs(channel);
            break;
        default:
            break;
        }
        std::cout << (bResult ? 1 : 0) << std::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString sMode = args.value(1);
    if (sMode == QLatin1String("store") && args.size() == 3) {
        CDataFileInMem file(args[2]);
        CExchDataModel model = ExchSamples::sampleModel();
        std::cout << "stored " << CExchDataManager::SetExchangeData(model, file) << std::endl;
        waitForLine();
        return 0;
    }
    if (sMode == QLatin1String("echo") && args.size() == 4) {
        CDataFileInMem in(args[2]);
        CDataFileInMem out(args[3]);
        CExchDataModel model;
        std::cout << "loaded " << CExchDataManager::GetExchangeData(model, in) << std::endl;
        in.Release();
        std::cout << "stored " << CExchDataManager::SetExchangeData(model, out) << std::endl;
        waitForLine();
        return 0;
    }
    if (sMode == QLatin1String("raw") && args.size() == 5) {
        const auto pMapping = VXWin::CFileMapping::Create(args[2], args[3].toULongLong());
        unsigned char* pView = pMapping ? pMapping->Map() : nullptr;
        if (pView && pMapping->Size() >= 4)
            VXBytes::storeLE(std::uint32_t(args[4].toUInt()), pView);
        std::cout << (pView ? "ready" : "failed") << std::endl;
        waitForLine();
        return 0;
    }
    if (sMode == QLatin1String("handler"))
        return handler();
    std::cerr << "unknown mode" << std::endl;
    return 2;
}
