#pragma once

#include "engine/ui/Widget.h"

#include <string>

/// A ticket price on a widget's text property, in red when the player can't pay it.
class TicketPurchaseItem {
public:
    TicketPurchaseItem(ui::Widget& priceText, std::string property)
        : m_PriceText(priceText), m_Property(std::move(property)) {}

    static std::string Format(bool enoughCurrency, int price);
    void SetItem(bool enoughCurrency, int price) { m_PriceText.Set(m_Property, Format(enoughCurrency, price)); }

private:
    ui::Widget& m_PriceText;
    std::string m_Property;
};
