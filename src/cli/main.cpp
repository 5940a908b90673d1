#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream out(stdout);
    if (arguments.contains(u"--version"_s)) {
        out << "morvane-cli " MORVANE_VERSION "\n";
        return 0;
    }
    out << "Usage: morvane-cli [OPTIONS] PATH...\n";
    return arguments.contains(u"--help"_s) ? 0 : 2;
}
