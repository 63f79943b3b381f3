// CurrencyHeader: the gold, gem and energy band at the top of every hub scene.
//
// buildCurrencyHeader() adds the band under `parent` (the scene root, after the scene's
// content and before its panels and popups, so popups draw over it) and puts the
// scene's LoadGameInfo on it, wired to the band's four texts:
//
//   CurrencyHeader                 96 px band across the top of the canvas
//     iconGold    textGold         gold amount
//     iconGem     textGem          gem amount
//     iconEnergy  textEnergy       "N/20"
//                 textTimer        "MM:SS" to the next point, or "(Full)"
//
// A hub scene builder adds it with one call:  buildCurrencyHeader(scene.root());
#pragma once

namespace numeria {

class Element;
class LoadGameInfo;

// Adds the band with its texts and the LoadGameInfo, and returns the band.
Element& buildCurrencyHeader(Element& parent);

}  // namespace numeria
