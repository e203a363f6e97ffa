"""Plays journeys in one language for the gallery, and goes on to the next language whatever fails in this one."""
import subprocess
import sys

drive, gallery, language, *journeys = sys.argv[1:]
played = subprocess.run([drive, "--out", gallery, "--language", language, *journeys], check=False)
if played.returncode != 0:
    print(f"Some journeys failed in {language}; the gallery shows where.")
