#include <gmock/gmock.h>

#include "ui/windows/AdvertPrice.h"

namespace yard {

namespace {

// A price of adverts that tickets can buy: ceil(adverts / tickets) adverts a ticket, rounded against the player.
TEST(AdvertPriceTest, TicketsBuyWholeGroupsOfAdverts) {
    struct Case {
        int adverts, tickets, watched, balance;
        int advertsLeft, ticketsLeft, ticketsTaken, advertsCounted;
    };
    for (const Case& c : {
             Case{5, 3, 1, 10, 4, 2, 2, 4}, // 2 adverts a ticket
             Case{5, 3, 0, 1, 5, 3, 1, 1},  // 1 of 3 tickets leaves 2 tickets' worth
             Case{3, 3, 0, 3, 3, 3, 3, 3},  // exactly enough
             Case{5, 3, 5, 4, 0, 0, 0, 0},  // nothing left to pay
             Case{4, 1, 1, 0, 3, 1, 0, 0},  // no tickets: nothing is paid
         }) {
        SCOPED_TRACE(testing::Message() << c.adverts << "/" << c.tickets << " watched " << c.watched);
        const AdvertPrice price(c.adverts, c.tickets);
        EXPECT_EQ(price.AdvertsLeft(c.watched), c.advertsLeft);
        EXPECT_EQ(price.TicketsLeft(c.watched), c.ticketsLeft);
        const AdvertPrice::Payment payment = price.PayWithTickets(c.watched, c.balance);
        EXPECT_EQ(payment.tickets, c.ticketsTaken);
        EXPECT_EQ(payment.adverts, c.advertsCounted);
    }
}

TEST(AdvertPriceTest, ALoneAdvertPriceDoesNotDivideByZero) {
    const AdvertPrice price(4, 0);
    EXPECT_EQ(price.TicketsLeft(1), 3);
}

} // namespace

} // namespace yard
