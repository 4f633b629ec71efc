"""The first thirty levels, tuned by hand.

A customer is a word: capitals are the spa's treatments in the order of its file, and small letters its items, asked for at
the treatment before them or else in the waiting area. "Sleepy:aB" is a sleepy customer who wants the first item while she
waits, and then the second treatment.

Within a level the guests go from one treatment to the next always the same way round: where one went from the massage to
the haircut and another from the haircut to the massage, the two, seated at once, each waited for the other's seat, and
in a level where nobody runs out of patience they waited for good. The content build stops at a level that does so.
"""

OPENING = {
    # Petal Parlour: A massage, B haircut (from 2), a smoothie (from 4), C facial (from 7).
    1: ("Customers", "Easy", "A A"),
    2: ("Customers", "Easy", "B A B"),
    3: ("Money", "Easy", "A B AB AB"),
    4: ("Money", "Easy", "aA B Aa aB"),
    5: ("Customers", "Easy", "A aB BA Aa B"),
    6: ("Money", "Easy", "AB aA B Ba aAB"),
    7: ("Money", "Easy", "C A aC BC Aa B"),
    8: ("Customers", "Regular", "B Ca A aBC AB C"),
    9: ("Money", "Regular", "aA BC A Ca AB aB C"),
    10: ("DynamicMoney", "Regular", "C aAB Ba AC B aC AB"),
    11: ("Customers", "Regular", "A BA aC Aa CB A aBA", "CustomersLeft"),
    12: ("Likes", "Easy", "A aB C Aa BC aA B"),
    13: ("DynamicMoney", "Regular", "B aAC Ca AB aB AC Ba A"),
    14: ("Likes", "Regular", "aC AB Ba A aBC Aa BC A"),
    15: ("DynamicMoney", "Hard", "A aB AC Ba aAC B Ca ABC aA", "CustomersLeft"),
    # Uptown Studio: A haircut, B hair wash, a coffee, b cream (from 18), C cleansing (from 23), c collagen (from 28).
    16: ("Customers", "Easy", "B A BA aA Ba BA"),
    17: ("DynamicMoney", "Easy", "aB A BA Aa B aBA A"),
    18: ("DynamicMoney", "Regular", "Ab B aA Bb BA bA Ba"),
    19: ("Likes", "Regular", "B aA Bb A bBA Aa BA B"),
    20: ("Customers", "Hard", "A Ba bA BA aB Ab BAa B aA", "CustomersLeft"),
    21: ("Customers", "Easy", "Sleepy:A B aA Sleepy:B BAb A bB"),
    22: ("Tips", "Regular", "B Aa Sleepy:BA bB A aBA Sleepy:A Bb"),
    23: ("DynamicMoney", "Easy", "C A aB Cb BA aC Sleepy:B A"),
    24: ("Likes", "Regular", "aA BC Cb Sleepy:A Ba CA bB C", "ItemDiscard"),
    25: ("DynamicMoney", "Hard", "B Ca bA BA Sleepy:C aBC Ab BC Aa B"),
    26: ("Customers", "Regular", "A BA aC Ab Sleepy:B CA bBA A Ca", "LostRequest"),
    27: ("Customers", "Regular", "A B aA C Bb A Ca B", "TimeSpent"),
    28: ("DynamicMoney", "Regular", "Cc A cB BAa Sleepy:C bA Bc CA B"),
    29: ("Tips", "Regular", "aB Ac C bBA Sleepy:A Cb cA BC Aa"),
    30: ("DynamicMoney", "SuperHard", "A cB Ca BAb Sleepy:B aC Ac bBC CA Ba A", "CustomersLeft"),
}
