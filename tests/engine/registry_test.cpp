/*
 * Checks what the registry learns from a component's own Describe: its fields, and the records and
 * enums reached through them. It also checks that a type name cannot be added twice.
 */
#include "engine/registry.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

#include "probe.h"

namespace lootline::testing {
namespace {

// The values differ from the positions 0 and 1, so a registry that stored an index in place of the
// value would be caught.
enum class Suit : std::int32_t { Hearts = 3, Spades = 7 };
// The argument is unnamed because its type alone picks this overload; its value is not read.
constexpr auto EnumNames(Suit) {
    return std::array{std::pair{"Hearts", Suit::Hearts}, std::pair{"Spades", Suit::Spades}};
}

struct Card {
    static constexpr std::string_view kTypeName = "Card";
    template <class D>
    static void Describe(D& d) {
        d.Field("suit", &Card::suit).Field("rank", &Card::rank);
    }

    Suit suit{};
    std::int32_t rank = 0;
};

class Hand : public Component {
public:
    static constexpr std::string_view kTypeName = "Hand";
    template <class D>
    static void Describe(D& d) {
        d.Field("cards", &Hand::cards);
    }

    std::vector<Card> cards;
};

TEST(Registry, AComponentDescribesItselfAndItsRecordsAndEnumsComeWithIt) {
    engine::Registry registry;
    // Hand is the one type added by hand: Card is reached through the element type of cards, and
    // Suit through Card's suit field.
    registry.Add<Hand>();
    const engine::ComponentInfo* hand = registry.Find("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(hand->FindField("cards"), nullptr);
    const engine::RecordInfo* card = registry.FindRecord(typeid(Card));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name, "Card");
    const auto* suits = registry.EnumNames(typeid(Suit));
    ASSERT_NE(suits, nullptr);
    ASSERT_EQ(suits->size(), 2u);
    EXPECT_EQ((*suits)[1].name, "Spades");
    EXPECT_EQ((*suits)[1].value, 7);
}

TEST(Registry, ATypeNameGivenTwiceIsRefusedAtStart) {
    engine::Registry registry;
    registry.Add<Probe>();
    // The first Add succeeds, so the throw comes from the repeated name and not from Probe itself.
    EXPECT_THROW(registry.Add<Probe>(), std::logic_error);
}

}  // namespace
}  // namespace lootline::testing
