#ifndef DSBinomial_h
#define DSBinomial_h

#include <cstdint>

// Binomial coefficients C(n, k) for n up to DS_BINOMIAL_ROWS - 1, from a table built on first use.
constexpr int DS_BINOMIAL_ROWS = 51;

// Builds the table by Pascal's rule (64-bit entries: exact for every row).
void DS_fill_binomial_table();
// C(n, k); 0 when n < 0, k < 0, n > 50 or k > n.
std::int64_t DS_binomial(int n, int k);
// Sum over i = n .. end-1 of C(n, i-a) C(n, i-b), each term negated when a + b is odd; 0 when end <= n.
double DS_binomial_product_sum(int end, int n, int a, int b);

#endif
