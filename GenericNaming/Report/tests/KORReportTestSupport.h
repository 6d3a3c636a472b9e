#ifndef KORReportTestSupport_h
#define KORReportTestSupport_h

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepVertex.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORMathPoint.h"
#include "KORReportAppliElt.h"
#include "KORReportErrors.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

// The id of the report error of class Error that iCall raises, 0 when none; another error goes through.
template <class Error, class Call>
unsigned int KORReportRaised(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const Error& iError)
  {
    return iError.GetId();
  }
  return 0;
}

// Sets a report level (ReportTrace or ReportCheck) for a scope, then puts it back.
class KORReportLevelScope
{
public:
  KORReportLevelScope(int (*iLevel)(int), int iValue) : _level(iLevel), _saved(iLevel(-1)) { iLevel(iValue); }
  ~KORReportLevelScope() { _level(_saved); }
  KORReportLevelScope(const KORReportLevelScope&) = delete;
  KORReportLevelScope& operator=(const KORReportLevelScope&) = delete;

private:
  int (*_level)(int);
  int _saved;
};

// The text of a node's information ("" when it has none).
inline std::string KORReportInfoText(KORBrpObject* iNode)
{
  KORBrpObject* info = iNode ? iNode->GetInfo() : nullptr;
  return info ? info->GetLabel().GetText() : std::string();
}

// An application that names every cell of its bodies, not only those a solid's faces stand for.
class KORReportEveryCellElement : public KORReportAppliElt
{
public:
  using KORReportAppliElt::KORReportAppliElt;
  int ConsistentType(const KORBaseUnknown_var& iCell) const override
  {
    return KORReportTopoAccess::CheckTopoForReport(iCell);
  }
};

// A graph and a box of 1 x 2 x 3 off the origin, neither named; the report mode is the one of the current
// topology.
class KORReportBoxTest : public testing::Test
{
protected:
  void SetUp() override
  {
    KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
    _graph = new KORBrpGraph;
  }
  void TearDown() override
  {
    if (_body)
      _body->Release();
    _graph->Release();
  }
  KORBRepBody* MakeBox(KORTOVJournalList* iJournal)
  {
    _body = KORBRepMakers::MakeBox(_factory, KORMathPoint(3., -2., 5.), 1., 2., 3., iJournal);
    return _body;
  }
  KORBaseUnknown_var Body() const { return KORBaseUnknown_var(_body); }

  KORBRepFactory _factory;
  KORBrpGraph* _graph = nullptr;
  KORBRepBody* _body = nullptr;
};

#endif
