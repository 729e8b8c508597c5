#!/usr/bin/python3
"""Writes the demo's entries that have behaviour graphs, with their button bars and sub-graph."""
from interactive import remotes, showroom, touches

for entries in (touches, showroom, remotes):
    entries.make()
