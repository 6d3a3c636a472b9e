#include "KORSiMuTableLaw.h"

#include "KORIASiSiLaw.h"
#include "KORSiMuInterpol.h"
#include "KORSiMuStateValue.h"
#include "TIE_KORIASiSiLaw.h"

#include <algorithm>
#include <cmath>
#include <limits>

KORImplementClass(KORSiMuTableLaw, Implementation, KORBaseUnknown, Simulation)
KORImplementTIE(KORIASiSiLaw, KORSiMuTableLaw)

bool KORSiMuTableLaw::AddState(double iParameter, const double iState[24])
{
  if (!iState || !std::isfinite(iParameter))
    return false;
  Row row{iParameter, {}};
  std::copy(iState, iState + 24, row.state.begin());
  auto at = std::lower_bound(_rows.begin(), _rows.end(), iParameter,
                             [](const Row& iRow, double iValue) { return iRow.parameter < iValue; });
  if (at != _rows.end() && at->parameter == iParameter)
    *at = row;
  else
    _rows.insert(at, row);
  return true;
}

HRESULT KORSiMuTableLaw::GetStateValue(KORSiMuStateValue& oValue)
{
  if (!_evaluated)
    return E_FAIL;
  oValue.Initialize(3, 24);
  oValue.SetValues(1, _current.data(), 24);
  return S_OK;
}

HRESULT KORSiMuTableLaw::GetReferenceValue(double& oValue)
{
  oValue = _reference;
  return S_OK;
}

HRESULT KORSiMuTableLaw::GetStartParameter(double& oStart)
{
  if (_rows.empty())
    return E_FAIL;
  oStart = _rows.front().parameter;
  return S_OK;
}

HRESULT KORSiMuTableLaw::GetEndParameter(double& oEnd)
{
  if (_rows.empty())
    return E_FAIL;
  oEnd = _endSet ? _end : _rows.back().parameter;
  return S_OK;
}

HRESULT KORSiMuTableLaw::SetParameter(double iParameter)
{
  if (std::isnan(iParameter))
    return E_FAIL;
  _parameter = iParameter;
  return S_OK;
}

HRESULT KORSiMuTableLaw::GetParameter(double& oParameter)
{
  oParameter = _parameter;
  return S_OK;
}

HRESULT KORSiMuTableLaw::Evaluate()
{
  if (_rows.empty())
    return E_FAIL;
  ++_evaluations;
  _evaluated = true;
  auto above = std::upper_bound(_rows.begin(), _rows.end(), _parameter,
                                [](double iValue, const Row& iRow) { return iValue < iRow.parameter; });
  if (above == _rows.begin() || above == _rows.end())
  {
    _current = above == _rows.begin() ? _rows.front().state : _rows.back().state;
    return S_OK;
  }
  const Row& low = *(above - 1);
  if (low.parameter == _parameter)
  {
    _current = low.state;
    return S_OK;
  }
  const double t = (_parameter - low.parameter) / (above->parameter - low.parameter);
  KORSiMuInterpol(low.state.data(), above->state.data(), t, _current.data());
  KORSiMuInterpol(low.state.data() + 12, above->state.data() + 12, t, _current.data() + 12);
  return S_OK;
}

HRESULT KORSiMuTableLaw::GetNextParameter(double iParameter, double& oNext)
{
  if (_rows.empty())
    return E_FAIL;
  auto above = std::upper_bound(_rows.begin(), _rows.end(), iParameter,
                                [](double iValue, const Row& iRow) { return iValue < iRow.parameter; });
  oNext = above == _rows.end() ? iParameter : above->parameter;
  return S_OK;
}
