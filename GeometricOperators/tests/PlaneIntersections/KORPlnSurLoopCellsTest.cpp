#include "PlaneIntersections/KORPlnSurLoopCells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Rows in u, columns in v: '.' F keeps its sign, 'x' F can vanish, 'c' F can vanish and is critical,
// 'o' F keeps its sign but is critical. The answer marks the patches to search with '#'.
std::string PlnSurSearchedCells(const std::vector<std::string>& iGrid, long* oAsked = nullptr)
{
  const long countU = static_cast<long>(iGrid.size());
  const long countV = static_cast<long>(iGrid[0].size());
  std::vector<unsigned char> crossed;
  for (const std::string& row : iGrid)
    for (char cell : row)
      crossed.push_back(cell == 'x' || cell == 'c' ? 1 : 0);
  long asked = 0;
  KORPlnSurLoopCells cells;
  cells.Classify(countU, countV, crossed, [&](long iU, long iV) {
    ++asked;
    const char cell = iGrid[static_cast<std::size_t>(iU)][static_cast<std::size_t>(iV)];
    return cell == 'c' || cell == 'o';
  });
  if (oAsked)
    *oAsked = asked;
  std::string searched;
  for (long u = 0; u < countU; ++u)
  {
    for (long v = 0; v < countV; ++v)
      searched += cells.NeedsSearch(u, v) ? '#' : '.';
    searched += '/';
  }
  return searched;
}
} // namespace

TEST(KORPlnSurLoopCellsTest, SearchesTheGroupsThatHoldOrEncloseACriticalPatch)
{
  struct Case
  {
    const char* name;
    std::vector<std::string> grid;
    const char* searched;
  } cases[] = {
      {"band across the grid, nothing critical", {"..x..", "..x..", "..x..", "..x.."}, "...../...../...../...../"},
      {"ring around a critical patch", {".....", ".xxx.", ".xox.", ".xxx.", "....."},
       "...../.###./.#.#./.###./...../"},
      {"ring around a patch that is not critical", {".....", ".xxx.", ".x.x.", ".xxx.", "....."},
       "...../...../...../...../...../"},
      {"critical patch in a hole that leaks through a side", {".....", ".xxx.", ".xox.", ".x.x.", "....."},
       "...../...../...../...../...../"},
      {"ring closed through corners only", {"......", "..x...", ".xox..", "..x...", "......"},
       "....../..#.../.#.#../..#.../....../"},
      {"critical patch inside the group", {"xx...", ".c...", "....."}, "##.../.#.../...../"},
      {"critical patch in another group it encloses",
       {".......", ".xxxxx.", ".x...x.", ".x.c.x.", ".x...x.", ".xxxxx.", "......."},
       "......./.#####./.#...#./.#.#.#./.#...#./.#####./......./"},
      {"corner patch of the grid", {"c.", ".."}, "#./../"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlnSurSearchedCells(c.grid), c.searched);
  }
}

TEST(KORPlnSurLoopCellsTest, AsksEachPatchOnceAndStopsAtTheFirstCriticalOne)
{
  long asked = 0;
  PlnSurSearchedCells({"cxxxxxxxxx"}, &asked);
  EXPECT_EQ(asked, 1);
  PlnSurSearchedCells({"xxxx", "x..x", "xxxx"}, &asked);
  EXPECT_EQ(asked, 10 + 2);
}
