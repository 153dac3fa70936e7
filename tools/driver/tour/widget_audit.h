#pragma once

#include <string>
#include <vector>

namespace kestrow {

class Node;

/// What is wrong with the widgets below `root`, one line for each fault, which starts with the widget's path: a view
/// that lacks a widget, and a text or a control that can be seen and shows a raw key or a character that no font has,
/// overflows its box, or leaves the screen, a paragraph of Chinese that wraps and leaves one character alone on its
/// last line, two texts of one window that lie over each other or stand on one row with less than a space between them,
/// and a button that can be pressed and does nothing.
///
/// It also holds each control and text to its room, scrolled lists and masks included: one that sticks out of the box
/// of the widget that holds it, one that a list or a mask cuts across the way that it moves (a list that scrolls up
/// and down may cut only at its top and bottom), and a control that lies over another control, or over a text that is
/// not its own label, on one window or panel. A control's box is its rectangle, and a text's its lines less their
/// leading; pictures may overhang. A button without a look that covers its card makes the card a button, and what
/// stands on the card is its label. What overhangs on purpose is named in a table, with the reason.
std::vector<std::string> AuditScreen(Node& root);

/// The same for a layout as it was authored, hidden branches included. It leaves out the screen's edges and the texts
/// that code fills in.
std::vector<std::string> AuditLayout(Node& root);

}  // namespace kestrow
