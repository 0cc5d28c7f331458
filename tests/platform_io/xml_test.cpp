#include "temporal.h"
#include "vb/error.h"
#include "xml/xml.h"

using XmlIo = CarpetaTemporal;

TEST_F(XmlIo, DocumentsDeclaredInWindows1252) {
    // In memory the text is already UTF-8, whatever the declaration says.
    xml::Document enMemoria;
    ASSERT_TRUE(enMemoria.loadXML("<?xml version=\"1.0\" encoding=\"windows-1252\"?><R><N>Peña Ñúñez</N></R>"));
    EXPECT_EQ(enMemoria.selectSingleNode("R/N").text(), "Peña Ñúñez");

    // On disk the bytes follow the declaration.
    Escribe(Ruta("a.xml"), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<R><N>Pe\xF1" "a \x80 5</N></R>");
    xml::Document enDisco;
    ASSERT_TRUE(enDisco.load(Ruta("a.xml")));
    EXPECT_EQ(enDisco.selectSingleNode("R/N").text(), "Peña € 5");
    // Saved again in the encoding it declares.
    enDisco.save(Ruta("b.xml"));
    EXPECT_NE(Lee(Ruta("b.xml")).find("<N>Pe\xF1" "a \x80 5</N>"), std::string::npos) << Lee(Ruta("b.xml"));
    xml::Document enBytes;
    ASSERT_TRUE(enBytes.LoadBytes(Lee(Ruta("a.xml"))));
    EXPECT_EQ(enBytes.documentElement().text(), "Peña € 5");
}

TEST_F(XmlIo, ReadingNodesElementsAndAttributes) {
    xml::Document d;
    ASSERT_TRUE(d.loadXML(R"(<?xml version="1.0"?>
<CH_OPER>
  <ASIENTOS>
    <CH_ASIE cuenta="1101" tipo="D"><CTA>1101</CTA><MONTO> 150.25 </MONTO></CH_ASIE>
    <CH_ASIE cuenta="2101" tipo="C"><CTA>2101</CTA><MONTO>150.25</MONTO></CH_ASIE>
  </ASIENTOS>
  <ns:Dato xmlns:ns="urn:x">x</ns:Dato>
</CH_OPER>)"));
    const auto asientos = d.getElementsByTagName("CH_ASIE");
    ASSERT_EQ(asientos.length(), 2);
    EXPECT_EQ(asientos.item(1).getAttribute("cuenta"), "2101");
    EXPECT_TRUE(asientos.item(2).IsNothing());
    // Whitespace between elements is no child: child 1 is MONTO, trimmed.
    EXPECT_EQ(asientos.item(0).childNodes().length(), 2);
    EXPECT_EQ(asientos.item(0).childNodes().item(1).text(), "150.25");
    EXPECT_EQ(asientos.item(0).attributes().item(1).text(), "D");
    EXPECT_EQ(asientos.item(0).attributes().item(0).nodeName(), "cuenta");
    EXPECT_TRUE(asientos.item(0).attributes().item(2).IsNothing());
    EXPECT_EQ(d.getElementsByTagName("CH_OPER/ASIENTOS/CH_ASIE").length(), 2);
    EXPECT_EQ(d.getElementsByTagName("ns:Dato").item(0).text(), "x");
    EXPECT_EQ(d.selectNodes("//CH_ASIE[@tipo='C']/CTA").item(0).text(), "2101");
    EXPECT_TRUE(d.selectSingleNode("CH_OPER/NADA").IsNothing());
    EXPECT_EQ(d.documentElement().nodeName(), "CH_OPER");

    try {
        d.selectSingleNode("CH_OPER/[");
        ADD_FAILURE() << "a bad path must raise";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidCall);
    }
    try {
        (void)xml::Node().text();
        ADD_FAILURE() << "Nothing must raise";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), xml::ErrObjetoNoAsignado);
    }
}

TEST_F(XmlIo, BuildingAndSavingADocument) {
    xml::Document d;
    auto raiz = d.appendChild(d.createElement("CH_OPER"));
    auto asiento = raiz.appendChild(d.createElement("CH_ASIE"));
    asiento.setAttribute("nota", "A & B <C> \"D\"");
    auto monto = asiento.appendChild(d.createElement("MONTO"));
    monto.setText("1 < 2 & ñ");
    EXPECT_EQ(monto.ownerDocument().documentElement(), raiz);
    EXPECT_EQ(monto.parentNode(), asiento);
    EXPECT_THROW(d.createElement("no valido"), vb::Error);
    EXPECT_THROW(d.appendChild(d.createElement("OTRA_RAIZ")), vb::Error);
    // A node of another document is refused.
    xml::Document otro;
    EXPECT_THROW(raiz.appendChild(otro.createElement("X")), vb::Error);

    d.save(Ruta("salida.xml"));
    xml::Document leido;
    ASSERT_TRUE(leido.load(Ruta("salida.xml")));
    EXPECT_EQ(leido.selectSingleNode("CH_OPER/CH_ASIE/MONTO").text(), "1 < 2 & ñ");
    EXPECT_EQ(leido.selectSingleNode("CH_OPER/CH_ASIE").getAttribute("nota"), "A & B <C> \"D\"");
    EXPECT_NE(d.xml().find("<MONTO>1 &lt; 2 &amp; ñ</MONTO>"), std::string::npos);
}

TEST_F(XmlIo, BadDocumentsAndOutsideEntities) {
    xml::Document d;
    EXPECT_FALSE(d.loadXML("<R><A></R>"));
    EXPECT_NE(d.parseError().errorCode, 0);
    EXPECT_FALSE(d.parseError().reason.empty());
    ASSERT_TRUE(d.loadXML("<R/>"));
    EXPECT_EQ(d.parseError().errorCode, 0);

    // An entity that names a file on this machine is never read in.
    Escribe(Ruta("secreto.txt"), "CONTENIDO-SECRETO");
    const std::string xxe = "<?xml version=\"1.0\"?><!DOCTYPE R [<!ENTITY e SYSTEM \"file://" + Ruta("secreto.txt") +
                            "\">]><R>&e;</R>";
    xml::Document x;
    if (x.loadXML(xxe)) {
        EXPECT_EQ(x.documentElement().text().find("SECRETO"), std::string::npos);
        EXPECT_EQ(x.xml().find("CONTENIDO"), std::string::npos);
    }
}
