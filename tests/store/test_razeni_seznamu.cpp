// Ordering a list by a column title: the statement SerazenySeznam builds, run on a small
// table, puts numbers by value and texts in Czech order, either way round, with the list's
// own order deciding ties.
#include "TestProstredi.h"
#include "store/Dotaz.h"
#include "store/RazeniSeznamu.h"

#include <QtTest>

class TestRazeniSeznamu : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the list's statement, the column title to order by, the direction and the IDs
    // expected in the result. Over the four rows below, ID 2 and ID 4 tie on Cislo 9, and ID 1 and
    // ID 4 tie on Text "Hrad"; each tie keeps the order of the list's own ORDER BY.
    void razeni_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<bool>("sestupne");
        QTest::addColumn<QList<int>>("poradi");
        const QString podleId = QStringLiteral("SELECT * FROM Razeni ORDER BY ID");
        QTest::newRow("čísla hodnotou") << podleId << "Cislo" << false << QList<int>{2, 4, 1, 3};
        QTest::newRow("čísla sestupně, shoda podle seznamu")
            << podleId << "Cislo" << true << QList<int>{3, 1, 2, 4};
        // In Czech order "Ch" comes after "H": Cesta (3), Hrad (1), Hrad (4), Chata (2).
        QTest::newRow("texty česky") << podleId << "Text" << false << QList<int>{3, 1, 4, 2};
        QTest::newRow("texty sestupně") << podleId << "Text" << true << QList<int>{2, 1, 4, 3};
        // The list's own ORDER BY is recognised in lower case too, so the tied "Hrad" rows follow
        // ID DESC: 4 before 1.
        QTest::newRow("vlastní pořadí malými písmeny") << "SELECT * FROM Razeni order by ID DESC"
                                                       << "Text" << false << QList<int>{3, 4, 1, 2};
        // Without an ORDER BY in the list, ID descending gives 4, 3, 2, 1.
        QTest::newRow("seznam bez pořadí") << "SELECT * FROM Razeni"
                                           << "ID" << true << QList<int>{4, 3, 2, 1};
    }
    void razeni() {
        QFETCH(QString, sql);
        QFETCH(QString, pole);
        QFETCH(bool, sestupne);
        QFETCH(QList<int>, poradi);
        DocasnyProgram program;
        const QString adresar = program.data().cestaObecne();
        Dotaz::proved(adresar, "CREATE TABLE Razeni (ID INTEGER, Cislo INTEGER, Text TEXT)");
        const QList<std::tuple<int, int, QString>> radky = {
            {1, 10, "Hrad"}, {2, 9, "Chata"}, {3, 100, "Cesta"}, {4, 9, "Hrad"}};
        for (const auto& [id, cislo, text] : radky)
            Dotaz::proved(adresar, "INSERT INTO Razeni VALUES (:id, :c, :t)",
                          {{"id", id}, {"c", cislo}, {"t", text}});

        // The statement SerazenySeznam builds runs as an ordinary query, and the loop collects the
        // IDs of its rows in the order they come back.
        Dotaz q(adresar, SerazenySeznam(sql, pole, sestupne));
        q.otevri();
        QList<int> ids;
        for (bool je = q.prvni(); je; je = q.dalsi())
            ids.append(q.cislo("ID"));
        QCOMPARE(ids, poradi);
    }
};

ZELVON_TEST_MAIN(TestRazeniSeznamu)
#include "test_razeni_seznamu.moc"
