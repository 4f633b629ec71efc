"""When the local live-ops service runs the weekly sales and the sales themes.

Each sale runs two days, one starting every day of the week, so a player meets all seven within a week of play. The
"BlackFriday" theme dresses the premium-manager offers at the weekend, from Friday to Sunday.

The spring sale is no part of this schedule: it opens on the day a player reaches its level and runs one day, so a
player who gets there at a weekend meets it beside the "BlackFriday" managers. Each look here is a week's turn rather
than a season, and wherever the three days stood in the week some players' spring day would fall in them; leaving them
at the weekend keeps every look within a week of play.
"""

from rules import live_event

MONDAY = "2024-01-01"  # The weeks start on a Monday, when tournaments also reset.
SALES = ["BuyOneGetTwo", "BoosterPack", "FlashSale", "ProgressiveSale", "UpSell", "BuyAll", "PopcornSale"]
SALE_THEME = "theme1"  # The theme that the sale windows fall back on, too.

for day, sale in enumerate(SALES):
    live_event("Offer", sale, SALE_THEME, first=f"2024-01-{day + 1:02} 08:00", days=2, every_days=7)

live_event("ThematicOffer", "", "BlackFriday", first="2024-01-05 00:00", days=3, every_days=7)
