#ifndef KORGridComponents_h
#define KORGridComponents_h

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// The components of the curve g = 0 over [0, iSize]^2 counted without an operator, on a dense grid:
// pairs of sign changes along the border, and the sign regions that touch no border (each closed by one
// loop).
inline long KORComponentsOnGrid(const std::function<double(double, double)>& iHeight, double iSize)
{
  const int n = 240;
  std::vector<int> sign((n + 1) * (n + 1));
  const auto at = [&](int i, int j) -> int& { return sign[i * (n + 1) + j]; };
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
      at(i, j) = iHeight(iSize * i / n, iSize * j / n) > 0. ? 1 : -1;
  std::vector<std::pair<int, int>> border;
  for (int k = 0; k < n; ++k)
    border.insert(border.end(), {{k, 0}});
  for (int k = 0; k < n; ++k)
    border.push_back({n, k});
  for (int k = n; k > 0; --k)
    border.push_back({k, n});
  for (int k = n; k > 0; --k)
    border.push_back({0, k});
  long changes = 0;
  for (std::size_t k = 0; k < border.size(); ++k)
  {
    const auto& [i0, j0] = border[k];
    const auto& [i1, j1] = border[(k + 1) % border.size()];
    changes += at(i0, j0) != at(i1, j1) ? 1 : 0;
  }
  // Regions not touching the border, by flood fill.
  std::vector<int> region((n + 1) * (n + 1), 0);
  long inner = 0;
  int label = 0;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
    {
      if (region[i * (n + 1) + j])
        continue;
      ++label;
      bool touches = false;
      std::vector<std::pair<int, int>> stack{{i, j}};
      region[i * (n + 1) + j] = label;
      while (!stack.empty())
      {
        const auto [a, b] = stack.back();
        stack.pop_back();
        touches = touches || a == 0 || b == 0 || a == n || b == n;
        const int next[4][2] = {{a + 1, b}, {a - 1, b}, {a, b + 1}, {a, b - 1}};
        for (const auto& [c, d] : next)
          if (c >= 0 && d >= 0 && c <= n && d <= n && !region[c * (n + 1) + d] && at(c, d) == at(a, b))
          {
            region[c * (n + 1) + d] = label;
            stack.push_back({c, d});
          }
      }
      inner += touches ? 0 : 1;
    }
  return changes / 2 + inner;
}

#endif
