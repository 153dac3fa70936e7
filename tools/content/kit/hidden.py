"""Faces that no eye can reach: those wholly inside a closed convex shape that moves with them."""

from . import linear

# How deep inside a face must lie, in metres, so that rounding in the file cannot bring it out.
_DEPTH = 1e-4


def _planes(faces):
    """Each face's plane as (normal, a point on it); None when the faces do not bound a convex body."""
    planes = [(linear.normal(face.points), face.points[0]) for face in faces]
    planes = [(n, p) for n, p in planes if n != linear.ZERO]
    corners = [p for face in faces for p in face.points]
    if all(linear.dot(n, linear.sub(c, p)) <= 1e-6 for n, p in planes for c in corners):
        return planes
    return None


def visible(node):
    """The node's faces that may be seen.

    Only a shape on the face's own bone hides it, since a bone's faces keep their places among themselves whatever the
    pose.
    """
    faces, hiders = node.faces, []
    for first, end in node.solids:
        if planes := _planes(faces[first:end]):
            hiders.append((faces[first].bone, planes, first, end))
    kept = []
    for i, face in enumerate(faces):
        inside = any(bone is face.bone and not first <= i < end and
                     all(linear.dot(n, linear.sub(c, p)) < -_DEPTH for n, p in planes for c in face.points)
                     for bone, planes, first, end in hiders)
        if not inside:
            kept.append(face)
    return kept
