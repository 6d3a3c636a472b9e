#ifndef KORBRepTestSupport_h
#define KORBRepTestSupport_h

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

struct KORBRepBodyRelease
{
  void operator()(KORBRepBody* iBody) const
  {
    if (iBody)
      iBody->Release();
  }
};
using KORBRepBodyPtr = std::unique_ptr<KORBRepBody, KORBRepBodyRelease>;

// The items of a journal, oldest first, by kind.
inline std::vector<KORTOVJournalItem*> KORBRepItems(const KORTOVJournalList& iJournal)
{
  std::vector<KORTOVJournalItem*> items;
  for (KORTOVJournal* entry = iJournal.Next(nullptr); entry; entry = iJournal.Next(entry))
  {
    if (KORTOVJournalItem* item = entry->CastToReportItem())
      items.insert(items.begin(), item);
  }
  return items;
}

inline std::map<int, int> KORBRepKindCounts(const KORTOVJournalList& iJournal)
{
  std::map<int, int> counts;
  for (KORTOVJournalItem* item : KORBRepItems(iJournal))
    ++counts[item->GetType()];
  return counts;
}

inline long KORBRepEuler(const KORBRepBody& iBody)
{
  return static_cast<long>(iBody.GetVertices().size()) - static_cast<long>(iBody.GetEdges().size()) +
         static_cast<long>(iBody.GetFaces().size());
}

// Every loop closes head to tail; in a closed shell every edge is used twice, with opposite senses;
// every face and edge of the loops is a live cell of the body.
inline void KORBRepExpectSound(const KORBRepBody& iBody)
{
  std::map<const KORBRepEdge*, std::vector<short>> uses;
  for (const KORBRepFace* face : iBody.GetFaces())
  {
    EXPECT_EQ(face->IsNull(), 0);
    for (int l = 0; l < face->GetNumberOfLoops(); ++l)
    {
      const auto& loop = face->GetLoop(l)->GetEdges();
      for (size_t i = 0; i < loop.size(); ++i)
      {
        const auto& [edge, orientation] = loop[i];
        const auto& [next, nextOrientation] = loop[(i + 1) % loop.size()];
        EXPECT_TRUE(iBody.Contains(edge)) << "edge " << edge->GetPersistentTag();
        EXPECT_EQ(edge->GetBRepVertex(orientation == 1 ? -1 : 1), next->GetBRepVertex(nextOrientation == 1 ? 1 : -1))
          << "face " << face->GetPersistentTag() << " use " << i;
        uses[edge].push_back(orientation);
      }
    }
  }
  bool closed = iBody.GetNumberOfShells() > 0;
  for (int s = 0; s < iBody.GetNumberOfShells(); ++s)
    closed = closed && iBody.GetShell(s)->IsClosed();
  if (!closed)
    return;
  for (const KORBRepEdge* edge : iBody.GetEdges())
  {
    ASSERT_EQ(uses[edge].size(), 2u) << "edge " << edge->GetPersistentTag();
    EXPECT_EQ(uses[edge][0] + uses[edge][1], 0) << "edge " << edge->GetPersistentTag();
  }
}

#endif
