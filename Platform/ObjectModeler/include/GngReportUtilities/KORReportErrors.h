#ifndef KORReportErrors_h
#define KORReportErrors_h

#include "KORError.h"
#include "KORListValKORBaseUnknown_var.h"

// Message key and catalog of the connexity errors of the naming reports and selections.
extern const char* const nlsReportConnexityError;
extern const char* const nlsGenericNamingErrorCatalog;

// The caller gave a wrong argument.
class KORReportInputError : public KORInputError
{
  KORDeclareErrorClass(KORReportInputError, KORInputError)
};

// An internal inconsistency of the reports.
class KORReportInternalError : public KORInternalError
{
  KORDeclareErrorClass(KORReportInternalError, KORInternalError)
};

// The naming graph does not have the expected shape; PutTopo marks it as concerning topology.
class KORReportGNGraphError : public KORInternalError
{
  KORDeclareErrorClass(KORReportGNGraphError, KORInternalError)

public:
  void PutTopo() { _topo = 1; }
  int IsTopo() const { return _topo; }

private:
  int _topo = 0;
};

// A selection could not be made or found again; carries the cells concerned.
class KORReportConnexityError : public KORError
{
  KORDeclareErrorClass(KORReportConnexityError, KORError)

public:
  void PutList(const KORListValKORBaseUnknown_var& iCells) { _cells = iCells; }
  void PutList() { _cells.RemoveAll(); }
  const KORListValKORBaseUnknown_var& GetList() const { return _cells; }

private:
  KORListValKORBaseUnknown_var _cells;
};

// Raise with the source position: KORReportRaise(KORReportInputError, 0x20001).
#define KORReportRaise(ErrorClass, Id) ErrorClass(Id).Throw(__FILE__, __LINE__)

#endif
