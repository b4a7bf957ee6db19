/*
 * Holds the XML service to pugixml's behaviour in both directions. Trees built by hand are
 * serialized and compared with exact text or with what pugixml saves for the same tree, while
 * parsed trees are turned into strings by Dump and compared with trees built by hand. Refusals are
 * checked by exception type and, for some texts, by the exact message with its offset. The plain
 * reader runs beside the pugixml path: where it accepts a text both trees must match, and where it
 * returns false the text is left to pugixml. Hand-built trees share one static document for their
 * text.
 */
#include "engine/services/pugi_xml.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/plain_xml_reader.h"

namespace lootline::engine {
namespace {

// Keeps the text of every tree the tests build.
XmlDocument& Built() {
    // Static, so that the text outlives the trees returned by the helpers; a document local to a
    // helper would end before the caller looked at the tree.
    static XmlDocument document;
    return document;
}

// Builds one node bottom-up: the shared document makes the element from name, attributes and text,
// then the finished children are moved in. Text comes last in the parameters, so an element with
// text but no children needs two empty braces, as in Element("a", {}, {}, "hi").
XmlElement Element(std::string_view name, std::initializer_list<XmlAttribute> attributes = {},
                   std::vector<XmlElement> children = {}, std::string_view text = {}) {
    XmlElement e = Built().Element(name, attributes, text);
    e.children = std::move(children);
    return e;
}

// Attribute order is part of the expected output, id before idItems.
XmlElement Entry(const char* id, const char* idItems) {
    return Element("InventoryDrop", {{"id", id}, {"idItems", idItems}});
}

// The tree, spelled out, for comparing trees with readable failures.
std::string Dump(const XmlElement& e) {
    // Goes depth first and keeps the order of attributes and children, so trees that differ in
    // order alone compare unequal. An element a with x=1 and the text hi gives a[x='1'
    // text='hi']{}.
    std::string out = std::string(e.name) + "[";
    for (const auto& [k, v] : e.attributes) out += std::string(k) + "='" + std::string(v) + "' ";
    out += "text='" + std::string(e.text) + "']{";
    for (const auto& c : e.children) out += Dump(c) + ",";
    return out + "}";
}

// pugixml's own indented output of the same tree, the form Serialize promises.
std::string PugixmlWrites(const XmlElement& root) {
    pugi::xml_document doc;
    // A lambda cannot name itself, so it takes itself as the first argument and passes it on at
    // each level.
    const auto build = [](const auto& self, const XmlElement& e, pugi::xml_node node) -> void {
        // pugixml takes zero-terminated strings here, which a string_view does not promise, hence
        // the temporary copies.
        node.set_name(std::string(e.name).c_str());
        for (const auto& [k, v] : e.attributes)
            node.append_attribute(std::string(k).c_str()).set_value(std::string(v).c_str());
        // Text goes in before the children as a single node. Empty text must add no node at all:
        // an element with a child node is no longer written in the short form <root />.
        if (!e.text.empty()) node.append_child(pugi::node_pcdata).set_value(std::string(e.text).c_str());
        for (const auto& c : e.children) self(self, c, node.append_child(pugi::node_element));
    };
    build(build, root, doc.append_child(pugi::node_element));
    std::ostringstream out;
    // Without format_no_declaration pugixml would put an XML declaration in front, which Serialize
    // does not write.
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    return out.str();
}

TEST(PugiXml, WritesTheInventoryFormExactly) {
    const PugiXml xml;
    // An element without content closes itself, with a space before the slash and a line break
    // after it.
    EXPECT_EQ(xml.Serialize(Element("root")), "<root />\n");
    EXPECT_EQ(xml.Serialize(Element("root", {}, {Entry("2", "5"), Entry("3", "17")})),
              "<root>\n"
              "  <InventoryDrop id=\"2\" idItems=\"5\" />\n"
              "  <InventoryDrop id=\"3\" idItems=\"17\" />\n"
              "</root>\n");
}

TEST(PugiXml, WritesWhatPugixmlWritesForTheSameTree) {
    // Bell and escape are control characters that XML text cannot hold as they are, so this covers
    // how they are written out. The space after \x07 also ends the hex escape; without it the e of
    // esc would be read as another digit.
    const std::string controls = "tab\t nl\n cr\r bell\x07 esc\x1b";
    const std::string marks = "<&>\"' " + controls;
    // Covers attribute order, special characters in both attributes and text, text alone, text
    // ahead of children, deeper nesting and names outside ASCII.
    const std::vector<XmlElement> trees = {
        Element("root", {{"b", "1"}, {"a", "2"}}),
        Element("root", {{"q", "<&>\"'"}, {"c", controls}}, {}, marks),
        Element("root", {}, {}, "only text"),
        Element("root", {}, {Element("a", {}, {}, "hi"), Element("b")}, "lead"),
        Element("root", {{"x", "y"}},
                {Element("a", {}, {Element("b", {}, {Element("c", {{"deep", "3"}})})}), Entry("2", "5")}),
        Element("корень", {{"имя", "значение ß"}}, {}, "текст"),
    };
    const PugiXml xml;
    // A failure prints the tree itself, since two serialized strings do not show which of them is
    // wrong.
    for (const XmlElement& tree : trees) EXPECT_EQ(xml.Serialize(tree), PugixmlWrites(tree)) << Dump(tree);
}

TEST(PugiXml, ParsesAnyWellFormedDocumentAndRoundTrips) {
    const PugiXml xml;
    // The text piles up what a foreign writer may produce: a declaration, comments, odd spacing,
    // entities and CDATA. The pieces a, <b>, c and d around the CDATA and the comment must join
    // into one text, a<b>cd, and &#65; must become A. White space between elements must not turn
    // up as text of the root.
    const XmlDocument parsed = xml.Parse(
        "<?xml version=\"1.0\"?>\n<!-- saved -->\n"
        "<root   z=\"last?\" a=\"x &amp; &lt;y&gt; &#65;\">\n"
        "\t<InventoryDrop idItems=\"5\" id=\"2\"/><other>a<![CDATA[<b>]]>c<!-- gone -->d</other>\n"
        "</root>");
    // Attributes keep the document's order, also when it is not the one the game writes.
    EXPECT_EQ(Dump(parsed.root), Dump(Element("root", {{"z", "last?"}, {"a", "x & <y> A"}},
                                              {Element("InventoryDrop", {{"idItems", "5"}, {"id", "2"}}),
                                               Element("other", {}, {}, "a<b>cd")})));
    // Compares trees and not texts, because the declaration, the comments and the CDATA form are
    // gone after the first parse.
    EXPECT_EQ(Dump(xml.Parse(xml.Serialize(parsed.root)).root), Dump(parsed.root));
}

TEST(PugiXml, RefusesTextThatIsNotOneWellFormedDocument) {
    const PugiXml xml;
    // Some of these hold no element, some hold two or have text around the root, and the rest
    // break the syntax of a tag. None may yield a partial tree.
    for (const char* text : {"", "  \n\t ", "<!-- only a comment -->", "plain words", "<root>", "<a></b>",
                             "<root/><second/>", "<root a=1/>", "abc<root/>", "<root/><![CDATA[x]]>"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(xml.Parse(text), XmlError);
    }
    // The text is a string_view so that a row can carry NUL characters; a plain C string would end
    // at the first one.
    struct Case {
        std::string_view text;
        const char* message;
    };
    // Offsets count bytes from zero and point at the name in question. In the second row <root/>
    // takes bytes 0 to 6, the line break is 7, the bracket 8, and the name second starts at 9. For
    // a repeated attribute the offset is that of the element's name, 7, not of the attribute.
    // Stray text is counted from the end of the root, so the line break before junk gives 7.
    for (const Case& c :
         {Case{"<root></roof>", "malformed XML at offset 8: Start-end tags mismatch"},
          Case{"<root/>\n<second/>", "malformed XML at offset 9: second document element 'second'"},
          Case{"<root/>\njunk", "malformed XML at offset 7: text outside the document element"},
          Case{std::string_view("<root/>\0\0", 9), "malformed XML at offset 7: NUL character"},
          Case{"<root><e a=\"1\" b=\"2\" a=\"3\"/></root>",
               "malformed XML at offset 7: attribute 'a' repeated"}}) {
        try {
            xml.Parse(std::string(c.text));
            // Reached when nothing was thrown; without it a text that parses would pass the test
            // unnoticed.
            ADD_FAILURE() << "parsed " << c.text;
        } catch (const XmlError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The game's own files are read without pugixml; what that reading takes, it must read as
// pugixml does, and the rest it must leave to pugixml.
TEST(PugiXml, ThePlainReaderReadsWhatItTakesAsPugixmlDoes) {
    // A depth of 2 gives <e><e></e></e>.
    const auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += "<e>";
        for (std::size_t i = 0; i < depth; ++i) text += "</e>";
        return text;
    };
    // Texts the plain reader must take itself, up to nesting of exactly kXmlMaxDepth levels. They
    // include both kinds of quotes, line breaks between attributes, a bare > inside a value and
    // white space around the root.
    for (const std::string& text : std::vector<std::string>{
             "<root />\n",
             "<root>\n  <InventoryDrop id=\"2\" idItems=\"5\" />\n  <InventoryDrop id=\"3\" idItems=\"17\" "
             "/>\n</root>\n",
             "\r\n\t <root\ta='1'\nb=\"it's\" c='say \"hi\"' d=\"x>y\"/> \r\n",
             "<root><a><b/></a><a></a><_x:y.z-1 v=\"\"/></root>",
             "<root>\n   \t</root>",
             nested(kXmlMaxDepth),
         }) {
        SCOPED_TRACE(text);
        XmlDocument plain;
        // Stops the test on a refusal, since the tree would then have nothing worth comparing.
        ASSERT_TRUE(ReadPlainXml(plain.Source(text), plain));
        EXPECT_EQ(Dump(plain.root), Dump(PugiXml::ParseWithPugixml(text).root));
    }
    // False means that the reader declines, not that the text is wrong: entities, comments, CDATA,
    // a byte order mark and spaces around = are all well-formed XML. A tab or line break in a
    // value is declined too, as pugixml by default turns it into a space. The last row puts a
    // closed element first, then reaches kXmlMaxDepth + 1 levels counting the root, so the depth
    // must be tracked correctly after a sibling.
    for (const std::string& text : std::vector<std::string>{
             "",
             "<root>text</root>",
             "<root a=\"&amp;\"/>",
             "<root a=\"1\tb\"/>",
             "<root a=\"1\nb\"/>",
             "<!-- c --><root/>",
             "<?xml version=\"1.0\"?><root/>",
             "<root><![CDATA[x]]></root>",
             "\xEF\xBB\xBF<root/>",
             "<root></root >",
             "<root></roof>",
             "<root a = \"1\"/>",
             "<root a=\"1\"b=\"2\"/>",
             "<root a=\"1\" a=\"2\"/>",
             "<root/><second/>",
             "<root/>junk",
             "<root a=1/>",
             "<root",
             "<root>",
             std::string("<root a=\"\0\"/>", 13),
             "<1root/>",
             nested(kXmlMaxDepth + 1),
             "<root><e/>" + nested(kXmlMaxDepth) + "</root>",
         }) {
        SCOPED_TRACE(text);
        XmlDocument plain;
        EXPECT_FALSE(ReadPlainXml(plain.Source(text), plain));
    }
}

// Freeing or copying a tree recurses through its levels, so a hostile file may not nest deeper
// than the game could ever need.
TEST(PugiXml, RefusesNestingDeeperThanTheLimitWithoutRecursing) {
    const PugiXml xml;
    const auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += "<e>";
        for (std::size_t i = 0; i < depth; ++i) text += "</e>";
        return text;
    };
    const XmlDocument deepest = xml.Parse(nested(kXmlMaxDepth));
    // Counting starts at 1 for the root, then adds one for each step down to a first child.
    std::size_t levels = 1;
    for (const XmlElement* e = &deepest.root; !e->children.empty(); e = &e->children[0]) ++levels;
    EXPECT_EQ(levels, kXmlMaxDepth);
    // One level too many tests the boundary, and 50000 tests that the refusal does not depend on
    // how much deeper the text goes.
    for (const std::size_t depth : {kXmlMaxDepth + 1, std::size_t{50000}}) {
        try {
            xml.Parse(nested(depth));
            ADD_FAILURE() << "parsed " << depth << " levels";
        } catch (const XmlError& e) {
            // Each <e> is three bytes, so with a limit of 256 the first element too deep opens at
            // 768 and its name is at 769. Both depths expect that same offset. The 256 in the
            // message is spelled out and has to follow kXmlMaxDepth if the limit changes.
            EXPECT_STREQ(e.what(), ("malformed XML at offset " + std::to_string(3 * kXmlMaxDepth + 1) +
                                    ": elements nested more than 256 levels deep")
                                       .c_str());
        }
    }
}

}  // namespace
}  // namespace lootline::engine
