#ifndef KOROlvNuvReport_h
#define KOROlvNuvReport_h

#include "KORListValKORISpecObject_var.h"
#include "KOROlvNuvTransaction.h"

// The migration report of one legacy element: a space element, or a primitive of a legacy solid.
// Around the element's conversion: construct, BeginTransaction, SetCorrespondingFeatures,
// EndTransaction, which adds the element to the session's space migration report. The report points
// to what it is given and frees none of it. A model is a number of the legacy model's table.
class KOROlvNuvReport
{
public:
  KOROlvNuvReport() = default;
  KOROlvNuvReport(int iElement, int iModel);
  KOROlvNuvReport(int iPrimitive, int iElement, int iModel);
  KOROlvNuvReport(const KOROlvNuvReport&) = default;
  KOROlvNuvReport& operator=(const KOROlvNuvReport&) = default;
  virtual ~KOROlvNuvReport() = default;

  void BeginTransaction(KOROlvNuvTransactionType iType, const char* iInfo);
  // A null list leaves the features set before.
  void SetCorrespondingFeatures(KORListValKORISpecObject_var* iFeatures);
  // Records the status, dumps the report with CSGDEBUG, and adds the element to the space migration
  // report: always when it failed or is a B-rep, skin, solid or set, and for the other elements
  // converted only when CreateMigrationReport is "ALL" (read once per process).
  void EndTransaction(KOROlvNuvTransactionStatus iStatus, const char* iInfo);
  // Traces the report when CSGDEBUG is set.
  void Dump();

  // How the conversions of the process ended, for a caller that converted an element and must know
  // whether it was converted: the serial of the last transaction ended, and the status that the
  // element's own report (a space element's) last ended with, when that was after the serial given.
  static unsigned long GetEndedSerial();
  static bool FindEndedSince(int iElement, int iModel, unsigned long iSerial, KOROlvNuvTransactionStatus& oStatus);

  int GetPrimitive() const { return _Primitive; }
  int GetElement() const { return _Jele; }
  int GetModel() const { return _Mnum; }
  KOROlvNuvTransactionType GetTransactionType() const { return _TransactionType; }
  KOROlvNuvTransactionStatus GetTransactionStatus() const { return _TransactionStatus; }

private:
  void AddElemInSPACE_Report();

  int _Primitive = 0;
  int _Jele = 0;
  int _Mnum = 0;
  KOROlvNuvTransactionType _TransactionType = KOROlvNuvTransactionType::Migrate;
  const char* _MoreTransactionInfo = nullptr;
  KOROlvNuvTransactionStatus _TransactionStatus = KOROlvNuvTransactionStatus::OK;
  const char* _MoreStatusInfo = nullptr;
  KORListValKORISpecObject_var* _CorrespondingFeatures = nullptr;
};

#endif
