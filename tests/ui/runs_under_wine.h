#pragma once
// Whether the test runs under Wine rather than on Windows itself (or on
// Linux). Wine's tables differ from Windows' in a few known places, which
// the tests name instead of hiding.

bool runsUnderWine();
