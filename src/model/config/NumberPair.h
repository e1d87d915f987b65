// The pairs of numbers that tables write as "first,second".
#pragma once

#include <tuple>
#include <vector>

using NumberPair = std::tuple<unsigned, unsigned>;

// (item id, count) pairs.
using ItemCosts = std::vector<NumberPair>;

// Factors and probabilities are in ten-thousandths: this one leaves a value as it is.
inline constexpr int kFactorOne = 10000;
