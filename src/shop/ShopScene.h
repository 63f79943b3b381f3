// ShopScene: the builder of the shop screen ("ShopScene"): a main menu whose card-store
// button opens the card store (see TouchControllerShop.h for what the screen does).
#pragma once

namespace numeria {

class Scene;

void buildShopScene(Scene& scene);

}  // namespace numeria
