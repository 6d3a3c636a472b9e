#ifndef KORProcReport_h
#define KORProcReport_h

#include "KORListPtrKORProcEvent.h"

class KORBrpGraph;
class KORBrpScope;
class KORReportAppliElt;
class KORReportData;
class KORTOVJournal;
class KORTopoReport;

// Writes one feature's operation into the part's naming graph. Made on the graph with the operand
// elements; the operation fills the journal; Store creates the result scope, turns the journal's
// events into procedural events, applies them and carries the untouched operand nodes over.
class KORProcReport
{
public:
  enum NamingType
  {
    StandardNaming = 0,
    CopyNaming = 1,
    ExternalCopyNaming = 2,
    CopyWithLinkNaming = 3
  };

  // The operand array stays the caller's and must live as long as the report.
  KORProcReport(KORBrpGraph* iGraph, KORReportAppliElt** iOperands, int iCount);
  KORProcReport(const KORProcReport&) = delete;
  KORProcReport& operator=(const KORProcReport&) = delete;
  virtual ~KORProcReport();

  void SetOperands(KORReportAppliElt** iOperands, int iCount);
  void SetGraph(KORBrpGraph* iGraph);
  KORBrpGraph* GetGraph() const;
  KORTopoReport* GetTopReport() const { return _topoReport; }
  KORTOVJournal* GetTOVJournal() const;

  void Translate(KORReportAppliElt* iResult, NamingType iNaming);
  // The operands whose scopes are given in iNoCopyOperands are not carried over.
  void Store(KORReportAppliElt* iResult, KORReportAppliElt** iNoCopyOperands, int iCount);
  void StoreInCopy(KORReportAppliElt* iResult, KORBrpGraph* iGraph, NamingType iNaming);
  void Dump() const;

  // The events of the last Translate, by result key.
  const KORListPtrKORProcEvent& GetEvents() const { return _events; }
  KORReportData* GetReportData() const { return _data; }

  // Inserts the event by result key; an event of the same key goes before the first one found.
  static void AddEvent(KORListPtrKORProcEvent* ioList, KORProcEvent* iEvent);

private:
  void SuppressEvent(KORReportAppliElt* iResult, int iPosition);
  void SuppressDoubleEvents(KORReportAppliElt* iResult);
  void TassProcEventList(KORListPtrKORProcEvent* ioList);
  void ApplyEventsToNodes();
  void ClearEvents();

  KORReportData* _data = nullptr;
  KORTopoReport* _topoReport = nullptr;
  KORListPtrKORProcEvent _events;
};

// 1 for a null scope; 0 when every node of the scope was created there and has no parent.
int IsADatum(KORBrpScope* iScope);

int ReportNewFillBRep();

#endif
