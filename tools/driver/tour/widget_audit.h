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
std::vector<std::string> AuditScreen(Node& root);

/// The same for a layout as it was authored, hidden branches included. It leaves out the screen's edges and the texts
/// that code fills in.
std::vector<std::string> AuditLayout(Node& root);

}  // namespace kestrow
