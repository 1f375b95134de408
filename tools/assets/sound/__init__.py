"""Turns sound recipes and scores into wave files."""
