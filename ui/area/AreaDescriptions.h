// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What a screen reader says of the main window: French names and
// descriptions of every control, shape and view of the area, and the
// buttons' tool tips with their keys.
#pragma once

class TForm1;

void DescribeForAccessibility(TForm1& form);
