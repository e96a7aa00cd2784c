#include <QTest>
class RollTest : public QObject { Q_OBJECT };
QTEST_MAIN(RollTest)
#include "RollTest.moc"
