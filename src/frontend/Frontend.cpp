namespace numeria {}
