#pragma once

// The facade's entries of the currency shop "ShopNewPanel" (the shop's page moves belong to the shop
// features, reached through sdk::ports::promotion()). With the configuration's IsOpenShop off, or without a
// configuration, they do nothing at all. Main thread only.
namespace sdk::facade {

// Reports "pb_shop_new_icon" and opens "ShopNewPanel"; with slide, moves it to its diamond page.
void OpenShopDiamond(bool slide);

}  // namespace sdk::facade
