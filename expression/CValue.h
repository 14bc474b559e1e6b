// The value of one named variable of an expression: a number and a text.
#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CArchive;

class CValue : public CObject {
  DECLARE_SERIAL(CValue)

public:
  CValue() = default;
  ~CValue() override = default;

  // Only the number is archived; the text lives for the session.
  void Serialize(CArchive &ar) override;

  virtual void SetText(CString text);
  virtual void SetValue(double value);
  virtual double GetValue();
  virtual CString GetText();

  double value = 0.0;
  CString text;
};
