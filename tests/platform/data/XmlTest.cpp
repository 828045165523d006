/*
 * Checks XML elements in both directions: a tree built in memory is written to a document and
 * parsed back, and then malformed text and unreadable values must raise errors that give the
 * source name and line.
 */
#include "platform/data/Xml.h"

#include "support/EngineTest.h"

namespace {

using Platform::XmlElement;
using testing::HasSubstr;

NAMED_ENUM(Fruit, Apple, Pear);

TEST(Xml, ReadsBackWhatItWrites) {
    XmlElement root("Basket");
    root.SetAttribute("Owner", "\"Tom\" & <Маша>");
    XmlElement& item = root.AddChild("Item");
    item.SetFloatAttribute("Weight", 0.1f);
    item.SetFloatAttribute("Keeps", -INFINITY);
    item.SetBoolAttribute("Ripe", true);
    item.SetAttribute("Kind", "Pear");
    item.text = "a < b";

    const std::string document = root.ToDocument();
    EXPECT_THAT(document, testing::StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Basket"));
    // The float is written as 0.1, not with the digits of its nearest binary value, such as
    // 0.100000001.
    EXPECT_THAT(document, HasSubstr("\n  <Item Weight=\"0.1\" Keeps=\"-INF\""));

    const XmlElement read = XmlElement::Parse(document);
    EXPECT_EQ(read.Attribute("Owner"), "\"Tom\" & <Маша>");
    const XmlElement* readItem = read.Child("Item");
    ASSERT_TRUE(readItem);
    EXPECT_EQ(readItem->text, "a < b");
    EXPECT_EQ(readItem->FloatAttribute("Keeps"), -INFINITY);
    EXPECT_EQ(readItem->FloatAttribute("Absent", -1), -1);
    EXPECT_TRUE(readItem->BoolAttribute("Ripe"));
    // The fallback differs from the stored value, so falling back to Apple would fail here.
    EXPECT_EQ(readItem->EnumAttribute("Kind", Fruit::Apple), Fruit::Pear);
}

TEST(Xml, ErrorsNameTheLine) {
    EXPECT_THAT(ErrorOf([] { XmlElement::Parse("<a>\n<b></c>", "x.xml"); }), HasSubstr("x.xml:2"));
    EXPECT_NE(ErrorOf([] { XmlElement::Parse(""); }), "");

    const XmlElement item = XmlElement::Parse("<a>\n\n<b v='pear'/></a>", "x.xml").children.at(0);
    EXPECT_THAT(ErrorOf([&] { item.FloatAttribute("v"); }), HasSubstr("x.xml:3"));
    EXPECT_THAT(ErrorOf([&] { item.BoolAttribute("v"); }), HasSubstr("x.xml:3"));
    EXPECT_THAT(ErrorOf([&] { item.EnumAttribute("v", Fruit::Apple); }), HasSubstr("x.xml:3"));
}

}
