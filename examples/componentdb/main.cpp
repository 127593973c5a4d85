// Builds the demo's component database: vx_make_demo_db FILE

#include "examples/componentdb/democomponentdb.h"
#include "main/compdb/ugodbsave.h"
#include "platform/core/vxerror.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: vx_make_demo_db FILE\n";
        return 2;
    }
    const QString sPath = QString::fromLocal8Bit(argv[1]);
    QString sError;
    try {
        if (!DemoComponents::CreateFileDatabase(sPath, sError)) {
            err << "vx_make_demo_db: " << sError << '\n';
            return 1;
        }
        CUGODBSave& holder = CUGODBSave::Instance();
        holder.Database().SetConnectionParam(
            VX_DB::CDatabaseMng::GetAccessConnectionString(sPath, {}, {}), VX_DB::DB_ACCESS);
        holder.Database().Open();
        const bool bFilled = DemoComponents::FillComponents(holder, sError);
        holder.Close();
        if (!bFilled) {
            err << "vx_make_demo_db: " << sError << '\n';
            return 1;
        }
    } catch (const CVXError& error) {
        err << "vx_make_demo_db: " << error.Message() << '\n';
        return 1;
    }
    return 0;
}
