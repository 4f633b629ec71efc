// What a customer pays at the register. It goes to the level's tallies, and becomes currency when the level ends.
#pragma once

class Customer;
class CustomerStation;

namespace RegisterCheckout {

struct Bill {
  int cash = 0;
  float tip = 0;  // Its fraction is only dropped at the very end.

  // Each booster or pity multiplier rounds, halves to even.
  void Scale(float multiplier);
};

void Pay(CustomerStation& station, Customer& customer);

}  // namespace RegisterCheckout
