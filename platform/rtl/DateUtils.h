#pragma once
// Dates and times: TDateTime is days since 30/12/1899 (0 means no date), the
// fraction the time of day. Texts in the Brazilian short form dd/mm/yyyy.
#include <string>

#include "Types.h"

namespace rtl {

// Raises EConvertError for an impossible date.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& min, int& sec, int& msec);
int YearOf(TDateTime d);
int MonthOf(TDateTime d);
int DayOf(TDateTime d);
int DayOfWeek(TDateTime d);  // 1 = Sunday ... 7 = Saturday
TDateTime DateOf(TDateTime d);  // time removed
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);
int DaysInMonth(TDateTime d);
TDateTime StartOfTheMonth(TDateTime d);
// Last moment of the month (23:59:59.999), as the run-time gives it.
TDateTime EndOfTheMonth(TDateTime d);
// Last day of the month, at midnight.
TDateTime LastDayOfMonth(TDateTime d);
TDateTime StartOfTheYear(TDateTime d);
TDateTime EndOfTheYear(TDateTime d);
// Moves by whole months; a day past the target month's end becomes its last day.
TDateTime IncMonth(TDateTime d, int months = 1);
TDateTime IncDay(TDateTime d, int days = 1);
TDateTime IncYear(TDateTime d, int years = 1);
// Whole months between two dates, as the run-time counts them.
int MonthsBetween(TDateTime a, TDateTime b);
int DaysBetween(TDateTime a, TDateTime b);

// Today and now, from the host's clock.
TDateTime Date();
TDateTime Now();

// dd/mm/yyyy (day and month may have one digit; a two-digit year is taken in
// the window of 50 years around this one). Bad text raises EConvertError
// "'x' não é uma data válida".
TDateTime StrToDate(const std::string& s);
TDateTime StrToDateDef(const std::string& s, TDateTime def);
bool TryStrToDate(const std::string& s, TDateTime& out);
// Date with an optional time "hh:nn[:ss]".
TDateTime StrToDateTime(const std::string& s);
bool TryStrToDateTime(const std::string& s, TDateTime& out);
std::string DateToStr(TDateTime d);          // dd/mm/yyyy
std::string TimeToStr(TDateTime d);          // hh:nn:ss
std::string DateTimeToStr(TDateTime d);      // dd/mm/yyyy, plus " hh:nn:ss" when there is a time
// Format tokens of the run-time: d dd ddd dddd ddddd dddddd, m mm mmm mmmm
// (minutes after h), yy yyyy, h hh, n nn, s ss, z zzz, am/pm, "/" and ":"
// separators, quoted literals. Month and day names in Portuguese.
std::string FormatDateTime(const std::string& fmt, TDateTime d);

// Database form of dates: "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS".
std::string DateToISO(TDateTime d);
std::string DateTimeToISO(TDateTime d);
// Reads "YYYY-MM-DD" with an optional time ("T" or blank separator, fractions
// of seconds allowed). False when the text is not such a date.
bool TryISOToDateTime(const std::string& s, TDateTime& out);

}  // namespace rtl
